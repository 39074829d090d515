/*
 * Supplies compile-time integers that identify touch buttons; there is no state and no behaviour
 * here. Because the members are static constexpr, code reads them through the class name and can
 * use them as case labels or array sizes. Numbers run in blocks per screen, often with gaps behind
 * a first item. Just two values occur twice, 20 and 21, shared by the heads-up display and the
 * story dialog, so code that receives a bare number must already know the screen it came from.
 */
#pragma once
// The signs of the touch buttons, grouped by screen; a sign is unique only within its screen.

class UISign {
  public:
    UISign() = default;

    // heads-up display
    static constexpr int CONTROL_UI_CHANGE_VIEW = 2;
    static constexpr int CONTROL_UI_ATTACK = 3;
    static constexpr int CONTROL_UI_JOYSTICK = 5;
    static constexpr int CONTROL_UI_ACC = 16;
    static constexpr int CONTROL_UI_JOYSTICKAREA = 18;
    static constexpr int CONTROL_UI_SHIFT_ATTACK = 19;
    static constexpr int CONTROL_UI_ACTION = 20;
    static constexpr int CONTROL_UI_ACTION2 = 21;
    // The three tool signs are consecutive, so a sign minus 22 gives 0, 1 or 2; renumbering one of
    // them breaks that relation.
    static constexpr int CONTROL_UI_TOOL1 = 22;
    static constexpr int CONTROL_UI_TOOL2 = 23;
    static constexpr int CONTROL_UI_TOOL3 = 24;
    static constexpr int CONTROL_UI_MOVE_TYPE = 25;
    static constexpr int CONTROL_UI_BTN_PAUSE = 27;
    static constexpr int CONTROL_UI_MINIMAP = 28;
    // story dialog
    static constexpr int DIALOG_UI_TOUCH = 20;
    // Equals CONTROL_UI_ACTION2, just as DIALOG_UI_TOUCH equals CONTROL_UI_ACTION. One switch that
    // lists both names of such a pair does not compile, because its case labels repeat.
    static constexpr int DIALOG_UI_OK = 21;
    // level end
    static constexpr int END_UI_RETRY = 30;
    static constexpr int END_UI_REVIVE = 31;
    // blackjack
    static constexpr int GAMBLE_UI_DEAL = 51;
    static constexpr int GAMBLE_UI_DOUBLE = 52;
    static constexpr int GAMBLE_UI_HIT = 53;
    static constexpr int GAMBLE_UI_STAND = 54;
    static constexpr int GAMBLE_UI_OK = 55;
    static constexpr int GAMBLE_UI_QUIT = 56;
    static constexpr int GAMBLE_UI_INSURANCE_NO = 57;
    static constexpr int GAMBLE_UI_INSURANCE_YES = 58;
    static constexpr int GAMBLE_UI_SHUFFLE = 59;
    // exit
    static constexpr int EXIT_UI_BTN_YES = 70;
    static constexpr int EXIT_UI_BTN_MOREGAME = 71;
    static constexpr int EXIT_UI_BTN_NO = 72;
    // sign-in
    static constexpr int SIGNIN_UI_BEGIN_ITEM = 750;
    // rate, settings, credits
    static constexpr int RATE_UI_RATE_BTN = 810;
    static constexpr int RATE_UI_CANCEL_BTN = 811;
    static constexpr int SETTING_UI_CANCEL_BTN = 814;
    static constexpr int SETTING_UI_CREDITS_BTN = 815;
    static constexpr int CREDITS_UI_CREDITS_BTN = 816;
    // raffle
    static constexpr int RAFFLE_UI_DISPLAY_ITEM_BEGIN_ID = 820;
    // The display items start at 820, which leaves the ten values 820 to 829 before this button.
    // An eleventh item counted up from 820 would get 830 and be taken for it.
    static constexpr int RAFFLE_UI_BTN_START = 830;
    static constexpr int RAFFLE_UI_BTN_RAFFLE_WITH_DIAMOND = 831;
    static constexpr int RAFFLE_UI_BTN_RAFFLE_WITH_DOLLAR = 832;
    // shop
    static constexpr int SHOP_UI_DIAMOND_BTN = 850;
    static constexpr int SHOP_UI_DOLLAR_BTN = 851;
    static constexpr int SHOP_UI_BACK_BTN = 852;
    static constexpr int SHOP_UI_DIAMOND_PAGE = 853;
    static constexpr int SHOP_UI_DOLLAR_PAGE = 854;
    // not-enough-currency box
    static constexpr int HINT_UI_CLOSE_BTN = 855;
    // The box continues the shop's run of 850 to 854 with 855 and 856, so its signs stay distinct
    // from the shop's own.
    static constexpr int HINT_UI_OK_BTN = 856;
    // reward centre
    static constexpr int REWARD_UI_BTN_CURRENCY = 900;
    static constexpr int REWARD_UI_BTN_DIAMOND = 901;
    // The doubled UI_UI is part of the name, so a text search for REWARD_UI_BTN misses this one.
    static constexpr int REWARD_UI_UI_BTN_BACK = 902;
    static constexpr int REWARD_UI_BTN_ACHIEVEMENT = 903;
    static constexpr int REWARD_UI_BTN_DAILYTASK = 904;
    static constexpr int REWARD_UI_BTN_LUCKYDRAW = 905;
    static constexpr int REWARD_UI_BTN_SIGNIN = 906;
    // pause
    static constexpr int PAUSE_UI_BTN_QUIT = 950;
    static constexpr int PAUSE_UI_BTN_RESTART = 951;
    static constexpr int PAUSE_UI_BTN_RESUME = 952;
    // success
    static constexpr int SUCCESS_UI_BTN_QUIT = 960;
    static constexpr int SUCCESS_UI_BTN_OPEN_BOX = 961;
    // The card signs are consecutive, 962 to 965, so a sign minus SUCCESS_UI_BTN_CARD_1 gives 0 to
    // 3; 964, for example, gives 2.
    static constexpr int SUCCESS_UI_BTN_CARD_1 = 962;
    static constexpr int SUCCESS_UI_BTN_CARD_2 = 963;
    static constexpr int SUCCESS_UI_BTN_CARD_3 = 964;
    static constexpr int SUCCESS_UI_BTN_CARD_4 = 965;
    static constexpr int SUCCESS_UI_BTN_NEXT = 966;
    // failed
    static constexpr int FAILED_UI_BTN_SHOP = 970;
    static constexpr int FAILED_UI_BTN_UPGRADE = 971;
    static constexpr int FAILED_UI_BTN_QUIT = 972;
    static constexpr int FAILED_UI_BTN_RESTART = 973;
    static constexpr int FAILED_UI_BTN_REWARD = 974;
    static constexpr int FAILED_UI_BTN_SKILL = 975;
    static constexpr int FAILED_UI_BTN_SURVIVEMODE = 976;
    // level information
    static constexpr int LEVEL_INFO_UI_START = 980;
    // skills
    static constexpr int SKILL_UI_BTN_CURRENCY = 990;
    static constexpr int SKILL_UI_BTN_DIAMOND = 991;
    static constexpr int SKILL_UI_BTN_BACK = 992;
    static constexpr int SKILL_UI_BTN_UPGRADE = 993;
    // mini-games
    static constexpr int SMALL_GAME_SKIP = 2000;
    static constexpr int UNLOCK_GAME_UI_TRIGGER_COLLIDE = 3001;
    static constexpr int DIGITAL_GAME_UI_UP_BTN = 3100;
    // Twenty values, 3100 to 3119, lie between the up sign and this one. Signs counted up from
    // both bases stay apart as long as neither count exceeds twenty.
    static constexpr int DIGITAL_GAME_UI_DOWN_BTN = 3120;
    static constexpr int TRIMTHREAD_GAME_TRIM_BTN = 3140;
    static constexpr int ROTATE_GAME_DATAITEM = 3160;
    static constexpr int ELECTRICAL_LOCK_DATA_KEY = 4010;
    // Eleven values, 4010 to 4020, lie between the key base and this sign; an offset of 11 from
    // the base would already land on it.
    static constexpr int ELECTRICAL_LOCK_DATA_ENTER = 4021;
    static constexpr int ELECTRICAL_LOCK_DATA_SYMBOL = 4022;
    // minimap
    static constexpr int MINIMAP_UI_BACK = 4000;
    // main menu
    static constexpr int FIST_UI_BTN_CURRENCY = 5100;
    // The names with FIST_ and those with FIRST_ form one run from 5100 to 5111, so a new sign for
    // this screen must avoid both groups.
    static constexpr int FIST_UI_BTN_DIAMOND = 5101;
    static constexpr int FIRST_UI_SETTING = 5102;
    static constexpr int FIRST_UI_ARMORS = 5103;
    static constexpr int FIRST_UI_GIFTS = 5104;
    static constexpr int FIRST_UI_REWARDS = 5105;
    static constexpr int FIRST_UI_SKILL = 5106;
    static constexpr int FIRST_UI_STORY_MODE = 5107;
    static constexpr int FIRST_UI_SURVIVE_MODE = 5108;
    static constexpr int FIRST_UI_DRAG_ROLER = 5109;
    static constexpr int FIRST_UI_BTN_PLAYER_STATS = 5110;
    static constexpr int FIRST_UI_BTN_MOREGAME = 5111;
    // equipment
    static constexpr int EQUIP_UI_BTN_ARMORS = 5201;
    static constexpr int EQUIP_UI_BTN_ITEMS = 5202;
    static constexpr int EQUIP_UI_BTN_STATS = 5203;
    static constexpr int EQUIP_UI_BTN_WEAPON = 5204;
    static constexpr int EQUIP_UI_BTN_BACK = 5205;
    static constexpr int EQUIP_UI_BTN_DIAMOND = 5207;
    static constexpr int EQUIP_UI_BTN_CURRENCY = 5208;
    // Tabs take 5209 to 5212 and the slots follow at once with 5213 to 5215, so a fifth tab cannot
    // simply take the next number.
    static constexpr int EQUIP_UI_BTN_SEC_TAB1 = 5209;
    static constexpr int EQUIP_UI_BTN_SEC_TAB2 = 5210;
    static constexpr int EQUIP_UI_BTN_SEC_TAB3 = 5211;
    static constexpr int EQUIP_UI_BTN_SEC_TAB4 = 5212;
    static constexpr int EQUIP_UI_BTN_SLOT_ONE = 5213;
    static constexpr int EQUIP_UI_BTN_SLOT_TWO = 5214;
    static constexpr int EQUIP_UI_BTN_SLOT_THREE = 5215;
    static constexpr int STATS_UI_BEGIN_ITEM_ID = 5220;
    // Signs counted up from STATS_UI_BEGIN_ITEM_ID have thirty values, 5220 to 5249, before they
    // reach this one.
    static constexpr int EQUIP_UI_BTN_EQUIP_ITEMS = 5250;
    // From 5250 to this sign there are 300 values, and again 300 from here to
    // BUY_UPGRADE_UI_BTN_BUY. An offset of 300 on either base gives the next constant: 5250 + 300
    // = 5550.
    static constexpr int EQUIP_UI_BTN_ITEM_UPGRADE = 5550;
    // buy and upgrade
    static constexpr int BUY_UPGRADE_UI_BTN_BUY = 5850;
    static constexpr int BUY_UPGRADE_UI_BTN_CLOSE = 5851;
    static constexpr int BUY_UPGRADE_UI_BTN_REMOVE_EQUIP = 5852;
    // message boxes
    static constexpr int PROMPT_UI_BTN_OK = 5860;
    static constexpr int PROMPT_UI_BTN_CLOSE = 5861;
    // level selection; the level items carry 6050 to 6061
    static constexpr int SELECT_LEVEL_UI_BTN_LEFT = 6000;
    static constexpr int SELECT_LEVEL_UI_BTN_RIGHT = 6001;
    static constexpr int SELECT_LEVEL_UI_BTN_BACK = 6002;
    static constexpr int SELECT_LEVEL_UI_BTN_CURRENCY = 6003;
    static constexpr int SELECT_LEVEL_UI_BTN_DIAMOND = 6004;
    static constexpr int SELECT_LEVEL_UI_BTN_CHAPTER_WIDGET = 6006;
    // Sign of the first level item. The last of the twelve is 6050 + 11 = 6061, and the next
    // constant is 6200, so the range can grow without a clash.
    static constexpr int SELECT_LEVEL_UI_BTN_LEVEL_ITEM = 6050;
    // video bonus
    static constexpr int VIDEO_AD_UI_CLOSE = 6200;
    // Does not continue from VIDEO_AD_UI_CLOSE; its neighbour is REVIVE_UI_REVIVE at 7001, so
    // nothing can be counted up from here.
    static constexpr int VIDEO_AD_BTN = 7000;
    // revive
    static constexpr int REVIVE_UI_REVIVE = 7001;
};
