#include "screens/private/CreateNewTableLayer.h"

#include "app/AppCore.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "model/records/ServiceRecords.h"
#include "model/records/SnapshotRecords.h"
#include "screens/private/PrivateTableStyle.h"
#include "ui/LayerManger.h"

#include <array>

using namespace engine;
using namespace private_table;

namespace {

struct Mode {
    int players;
    bool baazi;
    const char* picture;
    const char* icon;
};

/// In the order of the grid, row by row.
constexpr std::array kModes{
    Mode{2, false, "vexlo_private_2P.png", "vexlo_mainscreen_2yellow.png"},
    Mode{2, true, "vexlo_private_2P.png", "vexlo_mainscreen_2yellow.png"},
    Mode{4, false, "vexlo_private_4P.png", "vexlo_mainscreen_4yellow.png"},
    Mode{4, true, "vexlo_private_4P.png", "vexlo_mainscreen_4yellow.png"},
};
constexpr int kGridSide = 2;

enum PanelTag { kStakeValueTag = 1, kStakeCaptionTag = 2, kCreateButtonTag = 3 };
constexpr int kSelectionFrameTag = 1;

constexpr Color kHeadingColor{253, 213, 0};
constexpr Color kLockedColor{127, 127, 127};

/// Null when there is no such level: the server may replace the list while the pop-up is open.
const LevelInfoStruct* levelAt(int index) {
    const std::vector<LevelInfoStruct>& levels = AppCore::getDelegate()->getLevelInfo();
    return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

bool coversWorstLoss(std::int64_t money, const LevelInfoStruct& level) {
    const auto number = &base::numberOrZero<std::int64_t>;
    std::int64_t loss = 0;
    return !__builtin_mul_overflow(number(level.chipsperpoint), number(level.maxpoints), &loss) &&
           !__builtin_add_overflow(loss, number(level.bootvalue), &loss) && money >= loss;
}

} // namespace

void CreateNewTableLayer::onEnter() {
    createBackground();
    createItems();
    createCloseButton();
    acceptTouches(_panel);
}

void CreateNewTableLayer::onExit() {
    LayerManger::getInstance()->markCreateNewTableLayerDestroyed();
}

void CreateNewTableLayer::backButton() {
    LayerManger::getInstance()->removeCreateNewTableLayer();
}

void CreateNewTableLayer::createBackground() {
    _panel = addDimmedPanel(kPanelPicture, visibleSize().scaled(0.9f, 0.85f));
}

void CreateNewTableLayer::createItems() {
    const Label* title = addHeading(_panel, "CREATE NEW TABLE", 40);
    auto* box =
        _panel->add(NineSlice::create("vexlo_private_innerbox.png", _panel->getContentSize().scaled(0.9f, 0.5f)),
                    {.at = title->getPosition() - Vec2(0, title->getHeight()), .anchor = anchor::kTop});
    fillContainerForButtons(box);
    createStakeControls(box->getBoundingBox().minY());

    if (const LevelInfoStruct* first = levelAt(0))
        showStake(first->chipsperpoint, first->enable);
    else
        showStake("0", true);
}

void CreateNewTableLayer::fillContainerForButtons(Node* container) {
    const Label* heading = addHeading(container, "Select Mode", 30, kHeadingColor);
    const Size grid(container->getWidth(), heading->getBoundingBox().minY());

    for (int mode = 0; mode < std::ssize(kModes); ++mode) {
        Button* button = _modeButtons.emplace_back(createModeButton(mode));
        // A short screen has no room for two rows of whole buttons.
        button->setScale(std::min(1.0f, 0.46f * grid.height / button->getHeight()));
        const Size size = button->getBoundingBox().size;
        const Vec2 gap = (grid.at(1, 1) - size.at(kGridSide, kGridSide)) / (kGridSide + 1);
        const int column = mode % kGridSide;
        const int row = mode / kGridSide;
        container->add(button, {.at = {gap.x + column * (size.width + gap.x) + size.width / 2,
                                       grid.height - gap.y - row * (size.height + gap.y) - size.height / 2}});
    }
    playNowButtonPressed(_selectedMode);
}

Button* CreateNewTableLayer::createModeButton(int mode) {
    Button* button = slicedButton(kModes[mode].picture, [this, mode] { playNowButtonPressed(mode); });
    button->add(NineSlice::create("vexlo_private_selected.png"),
                {.at = button->getCenter(), .tag = kSelectionFrameTag});
    button->add(Sprite::create(kModes[mode].icon), {.at = button->pointAt(0.5f, 0.7f)})
        ->scaleToHeight(0.6f * button->getHeight());
    button->add(Label::create("PLAYER", font::kBold, 24), {.at = button->pointAt(0.5f, 0.45f)});
    button->add(Label::create(kModes[mode].baazi ? "BAAZI" : "NORMAL", font::kBold, 26),
                {.at = button->pointAt(0.5f, 0.23f)});
    return button;
}

void CreateNewTableLayer::createStakeControls(float top) {
    const Size area(_panel->getWidth(), top);
    _stakeCaption = _panel->add(Label::create("Chips Per Point", font::kBold, 30),
                                {.at = area.at(0.5f, 0.89f), .tag = kStakeCaptionTag});
    _stakeValue = _panel->add(Label::create("", font::kBold, 50), {.at = area.at(0.5f, 0.73f), .tag = kStakeValueTag});

    auto* slider = _panel->add(
        Slider::create("vexlo_private_sliderbg.png", "vexlo_private_sliderfill.png", "vexlo_private_slidercircle.png"),
        {.at = area.at(0.5f, 0.52f)});
    slider->setContentSize(_panel->getContentSize().scaled(0.75f, 0.04f));
    slider->onChange([this](int percent) { slideBarCB(percent); });

    _createButton = _panel->add(slicedButton("vexlo_private_create.png", [this] { createNowPressed(); }),
                                {.at = area.at(0.5f, 0.23f), .tag = kCreateButtonTag});
    addMainCaption(_createButton, "CREATE NOW", 40);
}

void CreateNewTableLayer::showStake(const std::string& chipsPerPoint, bool allowed) {
    _stakeValue->setString(chipsPerPoint);
    for (Label* label : {_stakeCaption, _stakeValue})
        label->setColor(allowed ? color::kGreen : kLockedColor);
    _createButton->setEnabled(allowed);
}

void CreateNewTableLayer::playNowButtonPressed(int mode) {
    _selectedMode = mode;
    hideAllSelected();
    showSelected(mode);
}

void CreateNewTableLayer::showSelected(int mode) {
    _modeButtons.at(mode)->getChildByTag(kSelectionFrameTag)->setVisible(true);
}

void CreateNewTableLayer::hideAllSelected() {
    for (const Button* button : _modeButtons)
        button->getChildByTag(kSelectionFrameTag)->setVisible(false);
}

void CreateNewTableLayer::slideBarCB(int percent) {
    const int index = percent * static_cast<int>(AppCore::getDelegate()->getLevelInfo().size()) / 100;
    if (const LevelInfoStruct* level = levelAt(index)) {
        _selectedLevel = index;
        showStake(level->chipsperpoint, canCreateTable(index));
    }
}

bool CreateNewTableLayer::canCreateTable(int level) {
    return levelAt(level) && levelAt(level)->enable;
}

void CreateNewTableLayer::createNowPressed() {
    const LevelInfoStruct* level = levelAt(_selectedLevel);
    if (!level)
        return;
    AppCore* app = AppCore::getDelegate();
    if (!coversWorstLoss(app->getMyPlayerInfo()->money, *level))
        return app->showMessageAtScene("You don't have sufficient chips.");

    const Mode& mode = kModes[_selectedMode];
    app->sendCreatePrivate(mode.baazi, level->chipsperpoint, mode.players);
    app->showDialog("Starting.....");
    backButton();
}

void CreateNewTableLayer::handleOutOfMoney() {
    const auto answer = [](bool buy) {
        AppCore::getDelegate()->removeInputDialog(POPUP_WARNING);
        if (buy) {
            LayerManger::getInstance()->removeCreateNewTableLayer();
            LayerManger::getInstance()->showInAppLayer();
        }
    };
    AppCore::getDelegate()->showMessageDialogWithPositiveNegativeButtons(
        POPUP_WARNING, "You don't have sufficient chips.Buy chips?", answer, "Yes", "No");
}
