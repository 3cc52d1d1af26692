/*
 * Fetches each page's picture into a slot of its own, which stays null after an error or an empty
 * answer.
 */
#include "tutorial/pages/TutorialHelper.h"

#include "sdk/web/WebManager.h"

TutorialPage::TutorialPage(std::string address) : _address(std::move(address)) {
    const auto keep = [slot = std::weak_ptr(_picture)](ulmek::UResponse* response) {
        const auto picture = slot.lock();
        if (picture && !response->isError && response->body && !response->body->empty())
            *picture = response->body;
    };
    ulmek::WebManager::getInstance()->getWebPage({_address, keep, "ImageWithTag" + _address});
}

TutorialPage::TutorialPage(const TutorialPage* other) : _address(other->_address) {
    *_picture = other->getPicture();
}

TutorialHelper::TutorialHelper(const std::vector<std::string>& addresses) : pages(addresses.begin(), addresses.end()) {}

TutorialHelper::TutorialHelper(const TutorialHelper* other)
    : nextButtonPicture(other->nextButtonPicture), exitButtonPicture(other->exitButtonPicture) {
    // The pointer picks the constructor that gives the new page its own slot. A plain copy of a
    // page would share the slot, and a later download would appear in both.
    for (const TutorialPage& page : other->pages)
        pages.emplace_back(&page);
}
