// The names of the pictures that the table shares with other screens.
#pragma once

#include <string>

// Keeps each shared picture's file name in one place, so that the code that draws a picture and
// the list in TablePictures that decodes it ahead ask for the same string. The picture functions
// hold no state and return a new string at each call. Most give a fixed name, two choose by whose
// piece it is, and those that take a number build the name through numbered().
class UIImagePaths {
public:
    static float DEFAULT_FONT_SIZE() { return 18; }

    // The table.
    static std::string GAME_LAYER_BACKGROUND() { return "vexlo_mainbg.png"; }
    // TablePictures decodes this picture and stretches it to the floor's size before the table
    // comes, and TableSprite then loads it through this same function. If only one of them named
    // another file, that preparation would be useless.
    static std::string FLOOR_TABLE() { return "game_table.png"; }
    static std::string BID_BUTTON() { return "vexlo_ingame_bid.png"; }
    // Unlike the Bid button's picture, this one isn't in the list that TablePictures decodes
    // ahead.
    static std::string REDEAL_BUTTON() { return "vexlo_ingame_redeal.png"; }
    static std::string OK_BUTTON() { return "vexlo_mainplayer_accept.png"; }
    static std::string CANCEL() { return "vexlo_mainplayer_deny.png"; }
    static std::string GAME_INFO_BTN() { return "GameInfo_iphone.png"; }
    // A pressed picture's name is written out in full and not derived from the plain one, so
    // renaming a pair of files means changing both functions.
    static std::string GAME_INFO_BTN_PRESSED() { return "GameInfo_pressed_iphone.png"; }
    static std::string PLAY_AGAIN() { return "PlayAgain_iphone.png"; }
    static std::string PLAY_AGAIN_PRESSED() { return "PlayAgain_pressed_iphone.png"; }
    static std::string MY_PLAYER_CARD_HOLDER() { return "vexlo_mainplayer_cardsHolder.png"; }
    // TablePictures lists both results. A further variant would have to be added there too, or it
    // would not be decoded ahead.
    static std::string EARN_DACK(bool mine) {
        return mine ? "vexlo_mainplayer_cardbox.png" : "vexlo_otherplayer_cardbox.png";
    }
    static std::string PLAYER_HOLDER(bool mine) {
        return mine ? "vexlo_mainplayer_holder.png" : "vexlo_otherplayer_holder.png";
    }
    // A value of 9 gives "HouseValue9_iphone.png". The value isn't checked, so the caller must
    // pass one that has a picture.
    static std::string HOUSE_VAL_IMAGE_FOR_VALUE(int value) { return numbered("HouseValue", value); }
    /// Frames 1 to 5.
    static std::string ANIM_BROOM_FOR_INDEX(int index) { return numbered("Anim_broom", index); }

    // The rules demo.
    static std::string QUIT_BUTTON() { return "Quit_iphone.png"; }
    static std::string QUIT_BUTTON_PRESSED() { return "Quit_pressed_iphone.png"; }
    static std::string FINGER() { return "Finger_iPhone.png"; }
    static std::string CIRCLE() { return "Circle.png"; }
    static std::string CHECKED() { return "Checked_iphone.png"; }
    static std::string UNCHECKED() { return "Unchecked_iphone.png"; }
    static std::string PLAY_ANIMATION() { return "PlayAnimation_iphone.png"; }
    static std::string PLAY_ANIMATION_PRESSED() { return "PlayAnimation_pressed_iphone.png"; }
    static std::string BID_ANIMATION() { return "BidAnim_iphone.png"; }
    static std::string BID_ANIMATION_PRESSED() { return "BidAnim_pressed_iphone.png"; }
    static std::string MOVE_ANIMATION() { return "MoveAnim_iphone.png"; }
    static std::string MOVE_ANIMATION_PRESSED() { return "MoveAnim_pressed_iphone.png"; }
    static std::string EARN_ANIMATION() { return "EarnAnim_iphone.png"; }
    static std::string EARN_ANIMATION_PRESSED() { return "EarnAnim_pressed_iphone.png"; }
    // This and the next two are JPEGs, a format without transparency, so they hide what lies
    // beneath them.
    static std::string HOW_TO_BID() { return "How_to_bid_iphone.jpg"; }
    static std::string HOW_TO_MOVE() { return "How_to_move_iphone.jpg"; }
    static std::string HOW_TO_EARN() { return "How_to_earn_iphone.jpg"; }

    // No screen asks for these, so most of the pictures don't exist.
    static std::string HOUSE_BACK() { return "HouseBackground_iphone.png"; }
    static std::string PLAYER_HAND() { return "PlayerHandSprite_iphone.png"; }
    static std::string BACK() { return "Back_iphone.png"; }
    static std::string BACK_PRESSED() { return "Back_pressed_iphone.png"; }
    static std::string HELP() { return "Help_iphone.png"; }
    static std::string HELP_PRESSED() { return "Buzz"; }
    static std::string REPLAY_BUTTON() { return "vexlo_game_replay.png"; }
    static std::string REPLAY_BUTTON_PRESSED() { return "Replay_pressed_iphone.png"; }
    static std::string SOUND_OFF() { return "soundoff_iphone.png"; }
    static std::string SOUND_ON() { return "soundon_iphone.png"; }
    static std::string PLAYER_MALE() { return "Player_male.png"; }
    static std::string PLAYER_FEMALE() { return "Player_female.png"; }
    static std::string PLAYER_CHAT() { return "vexlo_message_btn.png"; }
    static std::string PLAYER_SETTING() { return "vexlo_backbtn.png"; }
    static std::string PLAYER_HOME_SETTING() { return "vexlo_home.png"; }
    // This and the next name other files than SOUND_OFF() and SOUND_ON(), so the pairs aren't
    // interchangeable.
    static std::string PLAYER_SOUND_OFF() { return "vexlo_sound_off.png"; }
    static std::string PLAYER_SOUND_ON() { return "vexlo_sound_on.png"; }
    static std::string PLAYER_INFORMATION_SETTINGS() { return "vexlo_infobtn.png"; }
    static std::string PLAYER_SETTING_DIVIDER() { return "vexlo_backbtn_divider.png"; }
    static std::string BACK_BUTTON_BACKGROUND() { return "vexlo_backbtn_bg.png"; }
    static std::string OK_BUTTON_FOR_INDEX(int index) { return numbered("Ok_anim", index); }
    static std::string NUMBER_IMAGE_FOR_VALUE(int value) { return numbered("Number", value); }
    static std::string WIN_ANIM_FOR_INDEX(int index) { return numbered("Win_anim", index); }

private:
    static std::string numbered(const char* prefix, int number) {
        // The number goes in without padding or a range check: "Win_anim" and 3 give
        // "Win_anim3_iphone.png". std::to_string() also makes the whole sum a std::string, as two
        // plain character pointers can't be added.
        return prefix + std::to_string(number) + "_iphone.png";
    }
};
