#include "table/TablePictures.h"

#include "engine/graphics/Texture.h"
#include "engine/host/View.h"
#include "engine/scene/Prerender.h"
#include "engine/scene/Sprite.h"
#include "table/UIImagePaths.h"
#include "table/floor/TableSprite.h"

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

/// The two largest pictures of the first frame are stretched to the screen: the background to all of it, the floor to
/// what the hands leave.
std::vector<std::pair<std::string, engine::Size>> stretches() {
    return {{UIImagePaths::GAME_LAYER_BACKGROUND(), engine::visibleSize()},
            {UIImagePaths::FLOOR_TABLE(), TableSprite::getContentSizeForTable()}};
}

/// Keeps the stretches alive, and with them what was rendered of them, for the table to find.
std::vector<engine::PicturePtr>& stretched() {
    static std::vector<engine::PicturePtr> pictures;
    return pictures;
}

/// Of names(), how many have been started, in order.
std::size_t& namesStarted() {
    static std::size_t started = 0;
    return started;
}

/// Of stretches(), how many have been made.
std::size_t& stretchesMade() {
    static std::size_t made = 0;
    return made;
}

void stretch(const std::string& name, engine::Size size) {
    engine::NineSlice* slice = engine::NineSlice::create(name, size);
    if (!slice)
        return;
    slice->setPosition(engine::visibleSize().center());
    engine::prerender(*slice);
    if (engine::PicturePtr picture = slice->getPicture();
        picture && std::ranges::find(stretched(), picture) == stretched().end())
        stretched().push_back(std::move(picture));
}

} // namespace

std::size_t count() {
    return names().size() + stretches().size();
}

void prepare(std::size_t index) {
    if (index < names().size()) {
        engine::preparePictures({names()[index]});
        namesStarted() = std::max(namesStarted(), index + 1);
        return;
    }
    // After the decoding, which they need.
    index -= names().size();
    if (const auto all = stretches(); index < all.size()) {
        stretch(all[index].first, all[index].second);
        stretchesMade() = std::max(stretchesMade(), index + 1);
    }
}

void hurry() {
    while (namesStarted() < names().size())
        prepare(namesStarted());
}

void forget() {
    namesStarted() = 0;
    stretchesMade() = 0;
    stretched().clear();
}

bool ready() {
    if (engine::arePicturesOnTheirWay())
        return false;
    if (stretchesMade() == stretches().size())
        return true;
    prepare(names().size() + stretchesMade());
    return false;
}

} // namespace tablePictures
