// The message pop-up. It attaches itself to the screen on display; AppCore's slots open and close it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "ui/PopUpType.h"
#include "ui/kit/Fonts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
class ScrollView;
} // namespace engine

struct LoginDetailsStruct;

/// A dimmed backdrop, a panel, and a text with optional buttons. The richer dialogs are *forms* of it, each built on an
/// open pop-up by the source file that its heading names.
class PopUpDialog : public engine::Layer, public engine::EditBoxDelegate {
public:
    /// Gets true for the positive button.
    using Answer = std::function<void(bool)>;

    static constexpr int kButtonMenuTag = 545;
    static constexpr int kPositiveTag = 546;
    static constexpr int kNegativeTag = 547;
    static constexpr int kCrossMenuTag = 548;
    /// The party dialog's menu, which is a child of the pop-up itself.
    static constexpr int kPartyMenuTag = 723;

    // ---- The panel and its removal: PopUpDialog.cpp

    explicit PopUpDialog(POPUP_TYPE kind);
    ~PopUpDialog() override;

    static std::string getFrameNameForType(POPUP_TYPE kind);
    /// Leaves the layout as it is.
    void setPopUpType(POPUP_TYPE kind) { _kind = kind; }
    POPUP_TYPE getPopUpType() const { return _kind; }
    /// The tag is the backdrop's, and goes with it.
    void setTag(int tag) override;
    int getTag() const override;
    void setXYPosition(engine::Vec2 position);
    /// The panel; null once the pop-up is removed.
    engine::NineSlice* getBackground() const { return _panel; }

    /// For AppCore's timed pop-up only: it is that slot that the timer closes.
    void dismissDialogIn(int seconds);
    void removeDialogWithAnimation();
    void removeDialog();
    void onExit() override;

    // ---- The text: PopUpMessage.cpp

    void setMessage(POPUP_TYPE kind, const std::string& text);
    /// A message that is already shown keeps its text and font.
    void setMessage(POPUP_TYPE kind, const std::string& text, const std::string& fontName, int fontSize);

    // ---- Buttons, which leave the pop-up open for the answer to close: PopUpButtons.cpp

    /// There is no red button for an empty `negative`. A second call keeps the first captions.
    void showPositiveNegativeButtons(Answer answer, const std::string& positive, const std::string& negative);
    /// An empty `buttonPicture` gives a green "OK".
    void showOneButtonPopup(Answer answer, const std::string& buttonPicture);
    void resetData() { _answer = nullptr; }

    // ---- Touches, keys and typing: PopUpInput.cpp

    void acceptTouchesOnPopUp();
    /// Makes the menu's items shrink under the finger, and run their callbacks after the touch has been dispatched.
    void acceptTouchesOnMenu(engine::Menu* menu);
    void removeParentTouches() {}
    void onKeyReleased(engine::KeyEvent& event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    /// Unless a form takes it, the text is a party's code.
    void editBoxReturn(engine::EditBox* box) override;

    // ---- The guest's name: PopUpGuestName.cpp

    void editGuestNameDialog(POPUP_TYPE kind);
    /// Goes by the sender's name: "next" or "previous".
    void changeAvatarButtonSelector(engine::Node* sender);
    void editGuestNameGoButtonSelector();

    // ---- The promotion picture: PopUpPromotion.cpp

    /// The panel stays empty until the picture has arrived. A tap on the picture opens `linkUrl`, if there is one.
    void showPromotionDialog(const std::string& pictureUrl, const std::string& linkUrl);
    /// For a listener of the promotion picture or of an achievement's badge. True when the touch lies on that node.
    bool onTouchBegan(engine::Touch& touch);

    // ---- The choice of login: PopUpLogin.cpp

    /// `details` may be null. The buttons show the login of this moment, and don't follow a later one.
    void showLoginPopupButtons(const LoginDetailsStruct* details, bool socialOnly, const std::string& text);
    /// Goes by the sender's tag.
    void loginPopupButtonsCallback(engine::Node* sender);
    void shareViaCallback();
    void facebookLikeCallback() {}
    void showCancelButton();
    /// Only closes a POPUP_ONE_BUTTON.
    void cancelPressed();

    // ---- Parties: PopUpParty.cpp

    enum class CheckBoxEvent { Selected, Unselected };

    void joinPartyDialog();
    void createPartyButtonSelector();
    void searchNearbyPartyButtonSelector();
    /// A code is sent by the keyboard's return key.
    void joinPartyButtonSelector() {}
    /// Invites the social network's friends to a private table.
    void facebookButtonCallback();
    /// Takes back the change that `event` reports.
    void nearByCheckbox(engine::Node* sender, CheckBoxEvent event);
    void partyInfoDialog() {}
    void closePartyInfoDialog() {}
    void whatsappButtonCallback() {}

    // ---- The profile card: PopUpProfileCard.cpp

    /// The same blank card for any player: the caller fills it, by the tags of ProfileCardTags.h.
    void showProfileInfo(const std::string& playerId);
    /// For two seconds. `badge` is a picture inside the mask of one of the card's achievement boxes.
    void showAchievementTooltip(engine::Node* badge, const std::string& text);

    // ---- Energy by invitation: PopUpEnergy.cpp

    /// Opens with every friend selected.
    void getEnergyByInvite(POPUP_TYPE kind);
    /// These two go by the state of the check box that is their sender.
    void selectAllButtonSelector(engine::Node* sender);
    void selectOneButtonSelector(engine::Node* sender);
    /// Sends the invitation, and keeps the sheet and its selection.
    void menuButtonSelector();
    /// Hiding it also reads the friends again.
    void showOrHideLoadingIcon(bool show);
    /// An address is a game friend's JID, or another friend's social id.
    bool isInviteSelected(const std::string& address);
    void removeIDFromSelectedList(const std::string& address);

private:
    /// What a form remembers, and its part in the pop-up's input. It lives as long as the pop-up.
    struct Form {
        virtual ~Form() = default;
        /// Only called while the pop-up listens for keys.
        virtual void onTapOutside() {}
        /// True when the box is this form's.
        virtual bool onReturn(engine::EditBox*) { return false; }
        /// The pop-up is being removed: a box still being edited must let go of the keyboard.
        virtual void onRemoved() {}
    };

    struct GuestNameForm;
    struct PartyForm;
    struct PromotionForm;
    struct ProfileCardForm;
    struct EnergyForm;

    /// The pop-up's form of that type, made of `args` at the first call.
    template <class T, class... Args>
    T& form(Args&&... args) {
        for (const auto& held : _forms)
            if (auto* match = dynamic_cast<T*>(held.get()))
                return *match;
        return static_cast<T&>(*_forms.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    void createAndShowPopUp(POPUP_TYPE kind);
    /// Any box that no form takes is the party's code box.
    void submitPartyCode(engine::EditBox* box);
    void schedulerCallBack(float elapsed);
    void removePartyMenu();
    /// Gives the panel another picture and size, in the middle of the screen.
    void restylePanel(std::string_view picture, engine::Size size);
    void setPanelHeight(float height);
    void placeIconAbovePanel();
    /// Removes all that the panel holds, and forgets the message.
    void emptyPanel();
    void showPromotionPicture(engine::Sprite* picture);

    void widenPanel();
    void createMessage(const std::string& text, float fontSize, float shareOfPanel);
    void addScrollviewForMessageLabel(engine::Label* label);
    void fitMessage();
    void changeKind(POPUP_TYPE kind);
    void showSpinner();
    void centerMessageAt(float y);

    engine::MenuItem* addButton(engine::Menu* menu, std::string_view picture, const std::string& caption, int tag);
    void placeMessageAbove(const engine::Node* button);
    void positiveNegativePressed(engine::Node* sender);

    /// Makes onKeyReleased() the pop-up's one key listener.
    void listenForKeys();
    void onTap(engine::Touch& touch);
    bool pressMenuItem(engine::Menu* menu, engine::Touch& touch);
    void releaseMenuItem(engine::Menu* menu, engine::Vec2 point);

    POPUP_TYPE _kind;
    std::string _fontName = font::kBold;
    int _fontSize = 30;
    engine::Size _visibleSize;

    // All null once the pop-up is removed.
    engine::Weak<engine::ColorLayer> _backdrop;
    engine::Weak<engine::NineSlice> _panel;
    engine::Weak<engine::Sprite> _icon;
    engine::Weak<engine::Label> _message;
    engine::Weak<engine::ScrollView> _scrollView;

    /// The message's font size before any shrinking.
    float _messageSize = 0;
    Answer _answer;
    engine::ListenerId _touchListener = 0;
    engine::ListenerId _keyListener = 0;
    engine::Weak<engine::MenuItem> _selectedItem;
    /// Request ids, cancelled when the pop-up leaves the scene.
    std::vector<int> _pendingDownloads;
    std::vector<std::unique_ptr<Form>> _forms;
};
