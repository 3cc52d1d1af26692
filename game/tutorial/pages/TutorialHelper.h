// The pages of a picture tutorial, each downloaded from its own address.
#pragma once

#include "sdk/web/URequest.h"

class TutorialPage {
public:
    /// Starts the download. A cached picture is there at once.
    explicit TutorialPage(std::string address);
    /// Takes what the other has by now, and downloads nothing.
    explicit TutorialPage(const TutorialPage* other);

    const std::string& getAddress() const { return _address; }
    /// The picture's file; null until the download has succeeded.
    const ulmek::SharedBytes& getPicture() const { return *_picture; }

private:
    std::string _address;
    /// The download only watches it, so that it can outlive the page and still fill the cache.
    std::shared_ptr<ulmek::SharedBytes> _picture = std::make_shared<ulmek::SharedBytes>();
};

struct TutorialHelper {
    explicit TutorialHelper(const std::vector<std::string>& addresses);
    explicit TutorialHelper(const TutorialHelper* other);

    std::vector<TutorialPage> pages;
    /// Picture files; null without one.
    ulmek::SharedBytes nextButtonPicture;
    ulmek::SharedBytes exitButtonPicture;
};
