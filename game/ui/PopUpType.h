// The kinds of the message pop-up. A kind chooses the icon and the layout.
#pragma once

enum POPUP_TYPE : int {
    POPUP_MESSAGE = 0,
    POPUP_MESSAGE_SMALL = 1,
    POPUP_ERROR = 2,
    POPUP_LOGGING_OUT = 3,
    POPUP_LOGGING_IN = 4,
    POPUP_RESERVED_5 = 5,
    POPUP_RESERVED_6 = 6,
    POPUP_NOTICE = 7,
    POPUP_WARNING = 8,
    POPUP_BUY = 9,
    POPUP_CONFIRM = 10,
    POPUP_RESERVED_11 = 11,
    POPUP_TIMED_OUT = 12,
    POPUP_INVITE_FRIENDS = 13,
    POPUP_QUIT = 14,
    POPUP_RATE_US = 15,
    POPUP_ONE_BUTTON = 16,
    POPUP_LOGIN = 17,
    POPUP_RESERVED_18 = 18,
    POPUP_EDIT_GUEST_NAME = 19,
};
