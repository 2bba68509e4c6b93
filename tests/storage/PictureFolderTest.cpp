// The player's picture folder: listing, copying in under unique names, refusals that leave nothing
// behind, thumbnails made once and made again when they no longer fit the picture, and plain names.
#include "Headless.h"
#include "TestPictures.h"

#include "platform/Files.h"
#include "platform/PictureEncoders.h"
#include "storage/PictureNames.h"
#include "storage/TPictureFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using testing_support::Quarters;
using testing_support::TempFolder;

namespace {

std::vector<uint8_t> jpeg(int width, int height, const Quarters& q = {}) {
    return platform::encodeJpeg(width, height, q.rows(width, height));
}

std::vector<uint8_t> png(int width, int height, const Quarters& q = {}) {
    return platform::encodePng(width, height, q.rows(width, height));
}

// A folder of pictures to copy from, and the picture folder itself (not made yet).
struct Folders {
    TempFolder temp;
    std::string source = temp.path() + "/source";
    TPictureFolder pictures{temp.path() + "/home/pictures"};
    Folders() { std::filesystem::create_directory(source); }
    std::string put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        EXPECT_TRUE(testing_support::writeFile(source + "/" + name, bytes));
        return source + "/" + name;
    }
    std::vector<std::string> entries() const {
        auto names = platform::folderEntries(pictures.folder());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::vector<uint8_t> bytesOf(const std::string& path) {
    return platform::loadBytesUpTo(path, 1 << 26).value_or(std::vector<uint8_t>{});
}

// Moves a file's modification time, as an editor saving it a moment later would.
void touchLater(const std::string& path, int seconds) {
    const auto now = std::filesystem::last_write_time(path);
    std::filesystem::last_write_time(path, now + std::chrono::seconds(seconds));
}

} // namespace

TEST(PictureNames, PlainNamesOnly) {
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"beach.jpg", true},
        {"Beach (2).JPG", true},
        {"zdjęcie z wakacji.png", true},
        {"a..b.jpg", false},
        {"..", false},
        {".", false},
        {".thumbnails", false},
        {".hidden.jpg", false},
        {"", false},
        {"../beach.jpg", false},
        {"pictures/beach.jpg", false},
        {"/etc/passwd", false},
        {"line\nbreak.jpg", false},
        {"tab\there.jpg", false},
        {std::string("nul\0l.jpg", 9), false},
        {std::string(200, 'a'), true},
        {std::string(201, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainPictureName(c.name), c.plain) << c.name;
}

TEST(PictureNames, CopiedPicturesGetPlainNames) {
    using F = platform::PictureFormat;
    const struct {
        std::string original;
        F format;
        std::string stored;
    } cases[] = {
        {"beach.jpg", F::jpeg, "beach.jpg"},
        {"Beach.JPEG", F::jpeg, "Beach.JPEG"},
        {"scan", F::png, "scan.png"},              // no extension: its format's
        {"photo.webp", F::jpeg, "photo.webp.jpg"}, // not a picture's extension
        {"logo.png", F::jpeg, "logo.png"},         // the contents decide what it is, not the name
        {".hidden.jpg", F::jpeg, "hidden.jpg"},
        {"...", F::jpeg, "picture.jpg"},
        {" .jpg", F::jpeg, "jpg.jpg"},
        {"a..b.jpg", F::jpeg, "a.b.jpg"},
        {"photo.", F::jpeg, "photo.jpg"},
        {"line\nbreak.jpg", F::jpeg, "line_break.jpg"},
    };
    for (const auto& c : cases) {
        const std::string stored = storedPictureName(c.original, c.format);
        EXPECT_EQ(stored, c.stored) << c.original;
        EXPECT_TRUE(isPlainPictureName(stored)) << stored;
        EXPECT_TRUE(isPlainPictureName(numberedPictureName(stored, 999))) << stored;
    }
    // A long name is shortened (never inside a letter of several bytes) so that " (999)" still fits.
    std::string longName;
    for (int i = 0; i < 150; ++i) longName += "ż";
    const std::string stored = storedPictureName(longName + ".jpg", F::jpeg);
    EXPECT_LE(stored.size() + 6, maxPictureNameBytes);
    EXPECT_TRUE(isPlainPictureName(numberedPictureName(stored, 999)));
    EXPECT_EQ(stored.substr(stored.size() - 6), "ż.jpg");
}

TEST(PictureNames, GalleryOrder) {
    std::vector<std::string> names = {"img10.jpg", "beach (2).jpg",  "Img2.png", "apple.jpg",
                                      "beach.jpg", "beach (10).jpg", "img2.jpg", "Beach.jpg"};
    std::sort(names.begin(), names.end(), pictureNameLess);
    EXPECT_EQ(names, (std::vector<std::string>{"apple.jpg", "Beach.jpg", "beach.jpg", "beach (2).jpg",
                                               "beach (10).jpg", "img2.jpg", "Img2.png", "img10.jpg"}));
}

TEST(PictureFolder, ListsOnlyPicturesInGalleryOrder) {
    Folders f;
    EXPECT_TRUE(f.pictures.list().empty()); // not made yet: nothing to list
    ASSERT_TRUE(f.pictures.create());
    const std::string dir = f.pictures.folder() + "/";
    ASSERT_TRUE(testing_support::writeFile(dir + "img10.jpg", jpeg(80, 80)));
    ASSERT_TRUE(testing_support::writeFile(dir + "img2.png", png(80, 80)));
    ASSERT_TRUE(testing_support::writeFile(dir + "no extension", png(80, 80))); // a picture by its contents
    ASSERT_TRUE(testing_support::writeFile(dir + "notes.jpg", {'h', 'i'}));     // not one, whatever its name
    ASSERT_TRUE(testing_support::writeFile(dir + ".hidden.jpg", jpeg(80, 80)));
    ASSERT_TRUE(testing_support::writeFile(dir + ".copy.jpg.tmp4242", jpeg(80, 80))); // a copy cut short
    ASSERT_TRUE(testing_support::writeFile(dir + "scan.tmp4242", jpeg(80, 80)));      // a player's picture
    std::filesystem::create_directory(dir + "folder.jpg");
    ASSERT_TRUE(f.pictures.thumbnail("img2.png")); // makes .thumbnails
    EXPECT_EQ(f.pictures.list(),
              (std::vector<std::string>{"img2.png", "img10.jpg", "no extension", "scan.tmp4242"}));
}

TEST(PictureFolder, CopiesInUnderUniqueNamesAndNeverTwice) {
    Folders f;
    const auto first = jpeg(120, 90),
               second = jpeg(120, 90, Quarters{{0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF00FF00}});
    std::string refusal = "not cleared";
    EXPECT_EQ(f.pictures.add(f.put("beach.jpg", first), &refusal), "beach.jpg"); // the folder is made
    EXPECT_EQ(refusal, "not cleared");
    // Another picture of the same name, twice, then a third.
    EXPECT_EQ(f.pictures.add(f.put("beach.jpg", second)), "beach (2).jpg");
    EXPECT_EQ(f.pictures.add(f.put("beach.jpg", second)), "beach (2).jpg");
    EXPECT_EQ(f.pictures.add(f.put("beach.jpg", png(100, 100))), "beach (3).jpg");
    EXPECT_EQ(f.pictures.add(f.put("beach.jpg", first)), "beach.jpg");
    // A picture already in the folder, given again.
    EXPECT_EQ(f.pictures.add(f.pictures.pathOf("beach (2).jpg")), "beach (2).jpg");
    EXPECT_EQ(f.entries(), (std::vector<std::string>{"beach (2).jpg", "beach (3).jpg", "beach.jpg"}));
    EXPECT_EQ(bytesOf(f.pictures.pathOf("beach.jpg")), first);
    EXPECT_EQ(bytesOf(f.pictures.pathOf("beach (2).jpg")), second);
    // The copy does not depend on the original staying.
    std::filesystem::remove(f.source + "/beach.jpg");
    EXPECT_EQ(bytesOf(f.pictures.pathOf("beach.jpg")), first);
    // Odd names become plain ones.
    EXPECT_EQ(f.pictures.add(f.put(".scan", png(70, 70))), "scan.png");
}

TEST(PictureFolder, RefusalsLeaveNothingBehind) {
    Folders f;
    ASSERT_EQ(f.pictures.add(f.put("kept.jpg", jpeg(100, 100))), "kept.jpg");
    auto bad = jpeg(100, 100);
    bad.resize(bad.size() / 3);
    const struct {
        std::string path;
        std::string sentence;
    } cases[] = {
        {f.put("notes.jpg", {'n', 'o'}), "notes.jpg is not a JPEG or PNG picture."},
        {f.put("tiny.png", png(40, 40)),
         "tiny.png is too small (40 x 40 pixels): a picture needs at least 64 pixels on each side."},
        {f.put("empty.png", {}), "empty.png is empty."},
        {f.source + "/gone.jpg", "gone.jpg cannot be found."},
        {f.source, "source is a folder, not a picture."},
    };
    for (const auto& c : cases) {
        std::string refusal;
        EXPECT_EQ(f.pictures.add(c.path, &refusal), "");
        EXPECT_EQ(refusal, c.sentence);
    }
    EXPECT_EQ(f.entries(), std::vector<std::string>{"kept.jpg"});
    // No folder can be made where a file is.
    ASSERT_TRUE(testing_support::writeFile(f.temp.path() + "/file", {1}));
    TPictureFolder nowhere(f.temp.path() + "/file/pictures");
    std::string refusal;
    EXPECT_EQ(nowhere.add(f.source + "/kept.jpg", &refusal), "");
    EXPECT_EQ(refusal, "The picture folder " + f.temp.path() + "/file/pictures cannot be made.");
    // A folder that cannot be written to: the picture stays where it was and nothing is half there.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(f.pictures.folder().c_str(), 0555), 0);
        std::string refusal;
        EXPECT_EQ(f.pictures.add(f.put("new.jpg", jpeg(100, 100)), &refusal), "");
        EXPECT_EQ(refusal, "new.jpg cannot be copied into the picture folder.");
        ::chmod(f.pictures.folder().c_str(), 0755);
        EXPECT_EQ(f.entries(), std::vector<std::string>{"kept.jpg"});
    }
}

TEST(PictureFolder, ThumbnailsAreMadeOnceAndRemadeWhenThePictureChanges) {
    Folders f;
    const Quarters red{{0xFFE02020, 0xFFE02020, 0xFFE02020, 0xFFE02020}};
    const Quarters blue{{0xFF2040E0, 0xFF2040E0, 0xFF2040E0, 0xFF2040E0}};
    ASSERT_EQ(f.pictures.add(f.put("wide.jpg", jpeg(800, 200, red))), "wide.jpg");
    const std::string kept = f.pictures.thumbnailPathOf("wide.jpg");

    const auto made = f.pictures.thumbnail("wide.jpg");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->width(), 240);
    EXPECT_EQ(made->height(), 60);
    EXPECT_TRUE(testing_support::closeColour(made->read(120, 30), 0xFFE02020, 6));
    const auto stamp = platform::fileStamp(kept);
    ASSERT_TRUE(stamp);

    // Used as it is, not made again.
    touchLater(kept, -100); // a new write would give it the present time
    const auto stampBefore = platform::fileStamp(kept);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(f.pictures.thumbnail("wide.jpg"));
    EXPECT_EQ(platform::fileStamp(kept), stampBefore);

    // The picture replaced by another of the same name: a new thumbnail.
    ASSERT_TRUE(testing_support::writeFile(f.pictures.pathOf("wide.jpg"), jpeg(800, 200, blue)));
    touchLater(f.pictures.pathOf("wide.jpg"), 5);
    const auto remade = f.pictures.thumbnail("wide.jpg");
    ASSERT_TRUE(remade);
    EXPECT_TRUE(testing_support::closeColour(remade->read(120, 30), 0xFF2040E0, 6));
    EXPECT_TRUE(testing_support::closeColour(f.pictures.thumbnail("wide.jpg")->read(120, 30), 0xFF2040E0, 6));
}

TEST(PictureFolder, AThumbnailThatCannotBeTrustedIsMadeAgain) {
    Folders f;
    const Quarters green{{0xFF20C040, 0xFF20C040, 0xFF20C040, 0xFF20C040}};
    ASSERT_EQ(f.pictures.add(f.put("meadow.png", png(300, 300, green))), "meadow.png");
    ASSERT_TRUE(f.pictures.thumbnail("meadow.png"));
    const std::string kept = f.pictures.thumbnailPathOf("meadow.png");
    const auto good = bytesOf(kept);
    ASSERT_FALSE(good.empty());

    auto cutShort = good;
    cutShort.resize(good.size() / 2);
    auto flipped = good;
    flipped[good.size() - 20] ^= 0xFF;
    // A thumbnail of another picture with this one's notes, of the wrong size and colour.
    platform::PngWriting notes;
    notes.colours = platform::PngWriting::Colours::rgb;
    for (const auto& [key, value] : platform::readPngText(good)) notes.text.emplace_back(key, value);
    const auto wrongSize = platform::encodePng(100, 50, Quarters{}.rows(100, 50), notes);
    // The right pixels with other notes (made for another box).
    auto otherBox = notes;
    for (auto& [key, value] : otherBox.text) {
        if (key == "Thumb::Box") value = "120x90";
    }
    const auto stale = platform::encodePng(180, 180, green.rows(180, 180), otherBox);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {{"cut short", cutShort}, {"a byte changed", flipped},   {"not a PNG", {'x', 'y'}},
                 {"empty", {}},           {"the wrong size", wrongSize}, {"made for another box", stale}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testing_support::writeFile(kept, c.bytes));
        const auto thumbnail = f.pictures.thumbnail("meadow.png");
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->width(), 180); // 300 x 300 fitted into 240 x 180
        EXPECT_TRUE(testing_support::closeColour(thumbnail->read(90, 90), 0xFF20C040, 1));
        EXPECT_EQ(bytesOf(kept), good);
    }
}

TEST(PictureFolder, ThumbnailsOfMissingOrBadPicturesAreRefused) {
    Folders f;
    ASSERT_TRUE(f.pictures.create());
    ASSERT_TRUE(testing_support::writeFile(f.pictures.folder() + "/broken.jpg", {0xFF, 0xD8, 0xFF, 0xE0}));
    std::string refusal;
    EXPECT_FALSE(f.pictures.thumbnail("broken.jpg", &refusal));
    EXPECT_EQ(refusal, "broken.jpg is damaged and cannot be shown.");
    EXPECT_FALSE(f.pictures.thumbnail("gone.jpg", &refusal));
    EXPECT_EQ(refusal, "gone.jpg cannot be found.");
    EXPECT_FALSE(f.pictures.thumbnail("../outside.jpg", &refusal));
    EXPECT_EQ(refusal, "../outside.jpg cannot be found.");
    EXPECT_EQ(f.pictures.pathOf("../outside.jpg"), "");
}

TEST(PictureFolder, CreateTidiesWhatWasLeftBehind) {
    Folders f;
    ASSERT_EQ(f.pictures.add(f.put("kept.jpg", jpeg(100, 100))), "kept.jpg");
    ASSERT_EQ(f.pictures.add(f.put("gone.jpg", jpeg(100, 100))), "gone.jpg");
    ASSERT_TRUE(f.pictures.thumbnail("kept.jpg"));
    ASSERT_TRUE(f.pictures.thumbnail("gone.jpg"));
    std::filesystem::remove(f.pictures.pathOf("gone.jpg"));
    // A copy cut short by a game that no longer runs (no process has a pid this high), and a file of the
    // player's that only looks like one.
    ASSERT_TRUE(testing_support::writeFile(f.pictures.folder() + "/.cut.jpg.tmp999999999", {1, 2}));
    ASSERT_TRUE(testing_support::writeFile(f.pictures.folder() + "/notes.tmp999999999", {1, 2}));
    ASSERT_TRUE(f.pictures.create());
    EXPECT_EQ(f.entries(), (std::vector<std::string>{".thumbnails", "kept.jpg", "notes.tmp999999999"}));
    EXPECT_EQ(platform::folderEntries(f.pictures.folder() + "/.thumbnails"),
              std::vector<std::string>{"kept.jpg.png"});
}
