/*
 * Checks what is kept between runs and between frames: the stored settings, and the pictures with
 * their decoded bitmaps. The settings tests write through the shared store, make it read its file
 * again and compare. The picture tests follow an asset from its file through the texture cache to
 * a picture, whose id is the key of its bitmap in the bitmap cache. The store and the caches are
 * shared by the whole process, so a test has to allow for what others left there and tidy up what
 * would disturb them.
 */
#include "EngineTest.h"

#include "base/MainQueue.h"
#include "engine/graphics/BitmapCache.h"
#include "engine/graphics/ImagePicture.h"

#include <thread>

namespace engine {
namespace {

// Works on the one store of the process, whose file lies in the profile folder of the test.
class Defaults : public EngineTest {
protected:
    /// Makes the store read its file again, as at the next launch.
    void relaunch(const std::function<void()>& meanwhile = [] {}) {
        base::setWritablePath({});
        // The file has to be complete on disk before the callback runs: the test of a damaged file
        // sets a value, runs no frame and cuts the file there.
        store.flush();
        meanwhile();
        base::setWritablePath(profile.path());
    }

    UserDefault& store = *UserDefault::getInstance();
    const std::string file = profile / UserDefault::kFileName;
};

TEST_F(Defaults, ValuesComeBackExactlyAndAreSavedByTheFrame) {
    // The length is given because the text holds a null byte, at which a plain literal would end.
    // The é takes two bytes, which makes ten. The %41 must come back as these three characters and
    // not as an A.
    const std::string awkward("a=b%41\n\0é", 10);
    store.setStringForKey("OFF=SERV37 ON", awkward);
    store.setDoubleForKey("time", 1800000000.1 + 0.2);
    store.setBoolForKey("off", false);
    store.setIntegerForKey("gone", 1);
    store.deleteValueForKey("gone");
    // One frame is enough to write the file; nothing here asks for a flush.
    stage.step();
    EXPECT_TRUE(std::filesystem::exists(file));

    relaunch();
    EXPECT_EQ(store.getStringForKey("OFF=SERV37 ON"), awkward);
    EXPECT_EQ(store.getDoubleForKey("time"), 1800000000.1 + 0.2);
    // The fallbacks differ from what is expected of a lost or a kept entry: true would show that
    // the stored false was lost, and -1 shows that the deleted 1 is really gone.
    EXPECT_FALSE(store.getBoolForKey("off", true));
    EXPECT_EQ(store.getIntegerForKey("gone", -1), -1);
}

TEST_F(Defaults, ADamagedFileIsSetAside) {
    store.setIntegerForKey("chips", 12345);
    std::string cut;
    relaunch([&] {
        // Six bytes less leave a file that exists but ends too early.
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 6);
        cut = base::readFile(file).value();
    });
    EXPECT_FALSE(store.hasKey("chips"));
    store.setIntegerForKey("chips", 1);
    EXPECT_TRUE(store.flush());
    // The damaged bytes survive beside the new file, exactly as they were after the cut, even
    // though the store has saved again.
    EXPECT_EQ(base::readFile(file + ".damaged"), cut);
}

TEST_F(Defaults, ThreadsLoseNoWrites) {
    const auto write = [&](const std::string& prefix) {
        for (int i = 0; i < 200; ++i)
            store.setIntegerForKey(prefix + std::to_string(i), i);
        store.flush();
    };
    {
        // Both threads are joined at the end of this block, so the store is read again only after
        // the last write. The prefixes keep their keys apart.
        const std::jthread first(write, "a");
        const std::jthread second(write, "b");
    }
    relaunch();
    // The last value of each thread is 199, and 199 + 199 = 398. A lost one would count as 0 or
    // less than its due.
    EXPECT_EQ(store.getIntegerForKey("a199") + store.getIntegerForKey("b199"), 398);
}

class Pictures : public EngineTest {
protected:
    Color shownColor(Sprite* sprite) {
        screen->add(sprite, {.at = {50, 50}});
        return stage.colorAt({50, 50});
    }

    /// Prepares the asset again until its bitmap is cached, without a frame.
    static bool waitForPrepared(const std::string& name) {
        // The id belongs to the picture, so it stays valid as a key while the bitmap is still
        // being decoded.
        const std::uint64_t id = textures().load(name)->getPicture()->id();
        // Real time counts here, not the stage's clock, because the decoder works on a thread of
        // its own. After ten seconds the wait gives up and returns false.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            // Asking again is what collects finished bitmaps, so a loop that only looked into the
            // cache would wait in vain.
            preparePictures({name});
            if (bitmapCache().keep(id, 0))
                return true;
        }
        return false;
    }
};

TEST_F(Pictures, SearchPathsCountInOrderAndMissesAreNotRemembered) {
    for (const char* folder : {"first", "second"}) {
        std::filesystem::create_directory(assets / folder);
        FileUtils::getInstance()->addSearchPath(folder);
    }
    // Looked up before either file exists, and again below under the same name: a remembered miss
    // would make the later lookup fail.
    EXPECT_EQ(Sprite::create("a.png"), nullptr);
    // The file in the second folder is written first, so the size of 10 by 20 can only come from
    // the order of the search paths.
    picture("second/a.png", imageOf({9, 9}, color::kRed));
    picture("first/a.png", imageOf({10, 20}, color::kRed));
    EXPECT_EQ(Sprite::create("a.png")->getContentSize(), Size(10, 20));
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("a.png"), assets / "first/a.png");
}

TEST_F(Pictures, TheyAreDecodedByContentAndJunkGivesNull) {
    // Only the name changes; the bytes stay those of the file written as photo.jpg.
    std::filesystem::rename(assets / picture("photo.jpg", imageOf({10, 10}, color::kRed)), assets / "photo.png");
    EXPECT_THAT(shownColor(Sprite::create("photo.png")), LooksLike(color::kRed));

    const std::string png = base::readFile(assets / picture("a.png", imageOf({10, 10}, color::kRed))).value();
    std::string huge = png;
    // Bytes 16 to 19 of a PNG hold its width, highest byte first, so a 1 in byte 17 adds 65536 to
    // it, far more than the pixel data covers.
    huge[17] = 1;
    // The cut after 40 bytes leaves the signature and the header whole, 8 + 25 = 33 bytes, but not
    // the pixels. Each piece goes to the same path, so one failure must not settle the next.
    for (const std::string& junk : {std::string(), std::string("<html>"), png.substr(0, 40), huge}) {
        ASSERT_TRUE(base::writeFileAtomically(profile / "junk.png", junk));
        EXPECT_EQ(Sprite::create((profile / "junk.png").string()), nullptr);
    }
}

TEST_F(Pictures, AReloadReachesLiveSpritesAndAPurgeDoesNot) {
    const std::string path = profile / "avatar.png";
    imageOf({10, 10}, color::kRed).saveToFile(path);
    Sprite* avatar = Sprite::create(path);
    EXPECT_THAT(shownColor(avatar), LooksLike(color::kRed));

    imageOf({10, 10}, color::kBlue).saveToFile(path);
    // The avatar still uses its texture, so it has to stay where the reload can find it.
    textures().removeUnused();
    EXPECT_TRUE(textures().reload(path));
    // With the file gone and the caches emptied, the blue can only come from what the sprite
    // itself holds.
    std::filesystem::remove(path);
    textures().removeAll();
    EXPECT_THAT(shownColor(avatar), LooksLike(color::kBlue));
    EXPECT_FALSE(textures().reload(path));
}

TEST_F(Pictures, AReloadDecodesOnlyAFileThatChanged) {
    const std::string path = profile / "avatar.png";
    imageOf({10, 10}, color::kRed).saveToFile(path);
    ASSERT_TRUE(textures().reload(path));
    // Holding the picture keeps its address from being used again, so comparing pointers below
    // tells pictures apart reliably.
    const PicturePtr first = textures().load(path)->getPicture();
    ASSERT_TRUE(textures().reload(path));
    EXPECT_EQ(textures().load(path)->getPicture(), first);

    imageOf({10, 10}, color::kBlue).saveToFile(path);
    ASSERT_TRUE(textures().reload(path));
    EXPECT_NE(textures().load(path)->getPicture(), first);
    EXPECT_THAT(shownColor(Sprite::create(path)), LooksLike(color::kBlue));

    // As a table does with its guests' pictures: gone, and written again as they were.
    textures().remove(path);
    std::filesystem::remove(path);
    imageOf({10, 10}, color::kRed).saveToFile(path);
    ASSERT_TRUE(textures().reload(path));
    // The bytes are those of the first file again, so the very same picture returns, although a
    // blue one came between and the texture was removed.
    EXPECT_EQ(textures().load(path)->getPicture(), first);
}

TEST_F(Pictures, APreparedPictureIsDecodedBeforeItIsDrawnAndAMissingOneIsLeftOut) {
    picture("floor.png", imageOf({40, 40}, color::kRed));
    const TexturePtr floor = textures().load("floor.png");
    const std::uint64_t id = floor->getPicture()->id();
    // Loading alone decodes nothing. If the bitmap were cached already, the wait below would prove
    // nothing.
    ASSERT_FALSE(bitmapCache().keep(id, 0));
    missingPictures().clear(); // Of the tests before, in the same process.
    preparePictures({"floor.png", "missing.png", "missing.plist"});
    // No frame runs meanwhile: the decoder's thread leaves nothing on the main queue for one, and what it has finished
    // waits for the next call.
    EXPECT_TRUE(waitForPrepared("floor.png"));
    EXPECT_TRUE(base::MainQueue::empty());
    EXPECT_THAT(shownColor(Sprite::create(floor)), LooksLike(color::kRed));
    EXPECT_THAT(missingPictures(), testing::IsEmpty());
}

TEST_F(Pictures, WhatTheDecoderFinishesAfterAPictureWasDrawnOrWentIsDropped) {
    // Much larger than the others, so that the thread is probably still busy with it when the
    // pixels are asked for here.
    picture("drawn.png", imageOf({400, 400}, color::kRed));
    picture("gone.png", imageOf({40, 40}, color::kRed));
    picture("last.png", imageOf({40, 40}, color::kRed));
    const auto drawn = std::dynamic_pointer_cast<const ImagePicture>(textures().load("drawn.png")->getPicture());
    const std::uint64_t gone = textures().load("gone.png")->getPicture()->id();
    preparePictures({"drawn.png", "gone.png", "last.png"});
    // Decoded here, unless the thread was quicker.
    const BitmapPtr shown = drawn->pixels();
    textures().remove("gone.png");

    // The thread takes them in turn.
    ASSERT_TRUE(waitForPrepared("last.png"));
    // The same bitmap as before: a late result from the thread must not replace one already in
    // use.
    EXPECT_EQ(drawn->pixels(), shown);
    EXPECT_THAT(shownColor(Sprite::create("drawn.png")), LooksLike(color::kRed));
    // The picture went while its decoding was under way or done, and neither a bitmap nor a pin
    // may stay behind under its id.
    EXPECT_FALSE(bitmapCache().keep(gone, 0));
    EXPECT_FALSE(bitmapCache().isPinned(gone));
}

TEST_F(Pictures, APinnedBitmapOutlivesTheBudgetUntilItsPictureGoes) {
    // Far from the ids of the pictures that the tests make.
    constexpr std::uint64_t kPinned = std::uint64_t{1} << 60;
    constexpr std::uint64_t kSmall = kPinned + 1;
    // One row of pixels that takes up the whole budget by itself, so that each one added presses
    // the others out.
    const auto budgetWide = [] { return Bitmap(BitmapCache::kBudgetBytes / sizeof(Pixel), 1); };
    bitmapCache().pin(kPinned);
    bitmapCache().get(kPinned, 0, budgetWide);
    bitmapCache().get(kSmall, 0, [] { return Bitmap(1, 1); });
    for (const std::uint64_t large : {kPinned + 2, kPinned + 3})
        bitmapCache().get(large, 0, budgetWide);
    EXPECT_TRUE(bitmapCache().keep(kPinned, 0));
    // The small bitmap shows that room was really made; without it, a cache that never evicts
    // would pass too.
    EXPECT_FALSE(bitmapCache().keep(kSmall, 0));

    // The cache outlives this test, so its large entries are taken out again. Forgetting an id
    // also ends its pin.
    for (const std::uint64_t id : {kPinned, kPinned + 2, kPinned + 3})
        bitmapCache().forget(id);
    EXPECT_FALSE(bitmapCache().isPinned(kPinned));
}

TEST_F(Pictures, ASheetsFramesDoNotBleedAndOutliveEveryCache) {
    picture("cards.png", imageOf({20, 10}, [](Vec2 at) { return at.x < 0.5 ? color::kRed : color::kBlue; }));
    // The frame is given in pixels, two to a point: it starts at 20, the middle of a sheet 40
    // pixels wide, and so covers the blue half, 10 by 10 points.
    ASSERT_TRUE(base::writeFileAtomically(assets / "cards.plist", R"(<plist><dict>
        <key>frames</key><dict>
            <key>blue.png</key><dict><key>frame</key><string>{{20,0},{20,20}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>cards.png</string></dict></dict></plist>)"));
    EXPECT_FALSE(spriteFrames().addSheet("missing.plist"));
    ASSERT_TRUE(spriteFrames().addSheet("cards.plist"));
    Sprite* card = Sprite::create("blue.png");
    EXPECT_EQ(card->getContentSize(), Size(10, 10));
    EXPECT_THAT(shownColor(card), LooksLike(color::kBlue));

    spriteFrames().removeAll();
    EXPECT_EQ(Sprite::create("blue.png"), nullptr);
    // Three bitmaps that each fill the budget press out the card's decoded one, so drawing it
    // again needs data that the card keeps alive itself.
    for (int variant = 0; variant < 3; ++variant)
        bitmapCache().get(0, variant, [] { return Bitmap(BitmapCache::kBudgetBytes / sizeof(Pixel), 1); });
    // Ten points become 80 around the centre at 50, so the left edge lies at 10. There the red
    // half of the sheet would shine through if the frame bled.
    card->setScale(8);
    EXPECT_THAT(stage.colorAt({10, 50}), LooksLike(color::kBlue));
}

} // namespace
} // namespace engine
