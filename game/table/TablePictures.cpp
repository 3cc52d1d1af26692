#include "table/TablePictures.h"

#include "engine/graphics/Texture.h"
#include "table/UIImagePaths.h"

#include <string>
#include <vector>

namespace tablePictures {

namespace {

const std::vector<std::string>& names() {
    // The first frame's largest first: the floor and the background.
    static const std::vector<std::string> names{
        UIImagePaths::FLOOR_TABLE(), UIImagePaths::GAME_LAYER_BACKGROUND(), "vexlo_table_logo.png",
        "Vexlo_LevelUp_Items.plist", UIImagePaths::PLAYER_HOLDER(true), UIImagePaths::PLAYER_HOLDER(false),
        "vexlo_teammate_holder.png", UIImagePaths::EARN_DACK(true), UIImagePaths::EARN_DACK(false),
        UIImagePaths::MY_PLAYER_CARD_HOLDER(), "vexlo_score_red.png", "vexlo_score_blue.png", "vexlo_sort_btn.png",
        "vexlo_ingame_slider_btn.png", "vexlo_ingame_droptext.png", "vexlo_otherplayer_timer.png",
        "vexlo_ingame_info.png",
        // The teams' banner of a table of four.
        "vexlo_opponent_blue_line.png", "vexlo_opponent_blue_glow.png", "vexlo_opponent_red_line.png",
        "vexlo_opponent_red_glow.png",
        // The pot, and then the deal.
        "chips_1.png", "chips_2.png", "chips_3.png", "chips_4.png", "vexlo_pot.png", "CardsTexture.plist",
        // The first turn.
        "vexlo_glow.png", "timer.png", UIImagePaths::BID_BUTTON(), "vexlo_tutorial_chatbox.png",
        "vexlo_moneyupdatepopup_lose.png", "vexlo_yellow_btn.png"};
    return names;
}

} // namespace

std::size_t count() {
    return names().size();
}

void prepare(std::size_t index) {
    if (index < names().size())
        engine::preparePictures({names()[index]});
}

} // namespace tablePictures
