// The form that shows a picture from the web, and opens a link when it is tapped.
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "app/AppRecords.h"
#include "engine/Engine.h"
#include "ui/kit/DownloadedSprite.h"
#include "ui/popup/ProfileCardTags.h"

using namespace engine;

namespace {

constexpr int kPromotionTag = 564;
/// Which of an achievement's texts describes it.
constexpr int kDescriptionText = 1;

/// Null when there is no such achievement.
const std::string* descriptionOfAchievement(int index) {
    const AchievementsStruct* record = AppCore::getDelegate()->getAchievementStruct();
    // Guards both ends, because the index is worked out from a node's tag and may be anything. The
    // pointer returned leads into the app's record and is good only as long as that is unchanged.
    if (!record || index < 0 || index >= std::ssize(record->achievements))
        return nullptr;
    return &record->achievements[index].texts[kDescriptionText];
}

} // namespace

struct PopUpDialog::PromotionForm : Form {
    std::string link;
};

void PopUpDialog::showPromotionDialog(const std::string& pictureUrl, const std::string& linkUrl) {
    if (!_panel)
        return;
    // Stored before the download starts, so the link is there once the picture can be tapped.
    form<PromotionForm>().link = linkUrl;
    restylePanel("popopbg.png", _panel->getContentSize());
    listenForKeys();

    const auto arrived = [this](const ulmek::UResponse* response) { showPromotionPicture(downloadedSprite(response)); };
    // The request's id is kept with the pop-up's other pending downloads.
    _pendingDownloads.push_back(AppCore::downloadImage(pictureUrl, guarded(this, arrived)));
}

void PopUpDialog::showPromotionPicture(Sprite* picture) {
    if (!picture || !_panel)
        return;
    emptyPanel();
    // The panel takes the picture's size first; only then does its centre fit the picture.
    _panel->setContentSize(picture->getContentSize());
    _panel->add(picture, {.at = _panel->getCenter(), .tag = kPromotionTag});
    picture->addTouchListener({.began = [this](Touch& touch) { return onTouchBegan(touch); }});
}

// Serves the promotion picture and the achievement badges, told apart by tag: 648 less kFirstBadge
// is achievement 2. A touch inside the node is claimed even if it opens nothing.
bool PopUpDialog::onTouchBegan(Touch& touch) {
    Node* touched = touch.target;
    if (!touched->containsWorldPoint(touch.location))
        return false;

    if (touched->getTag() == kPromotionTag) {
        if (const std::string& link = form<PromotionForm>().link; !link.empty())
            openUrl(link);
    } else if (const std::string* text = descriptionOfAchievement(touched->getTag() - profile_card::kFirstBadge)) {
        showAchievementTooltip(touched, *text);
    }
    return true;
}
