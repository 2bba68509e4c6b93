// The player's picture folder: pictures copied in whole (never moved, never overwritten), listed in
// gallery order, and their thumbnails kept in ".thumbnails" beside them. Every refusal is one sentence
// for the player.
#pragma once

#include "platform/Pixmap.h"

#include <string>
#include <vector>

class TPictureFolder {
  public:
    // `folder` is the pictures folder itself; thumbnails are fitted into thumbnailWidth x
    // thumbnailHeight.
    explicit TPictureFolder(std::string folder, int thumbnailWidth = 240, int thumbnailHeight = 180);

    const std::string& folder() const { return folder_; }

    // Makes the folder (and its parents) when missing, and tidies it: temporary files of copies that
    // were cut short and thumbnails of pictures no longer there go. False, with the sentence, when the
    // folder cannot be made.
    bool create(std::string* refusal = nullptr) const;

    // The pictures, by name in gallery order: plain files with plain names whose contents are JPEG or
    // PNG (by their first bytes, whatever the name says). The thumbnail folder, hidden files (unfinished
    // copies among them) and other files are left out.
    std::vector<std::string> list() const;

    // Copies a picture into the folder after checkPicture has passed it, under its own name (mended to a
    // plain one if need be) or, when that is taken, "name (2).ext", "name (3).ext" ...; the same picture
    // already there under one of those names is not copied twice. Written atomically and never over
    // another file. The stored name, or "" with the sentence (and nothing left behind).
    std::string add(const std::string& sourcePath, std::string* refusal = nullptr) const;

    // The picture's thumbnail, made on first use and kept; a kept one is used only when it is sound and
    // was made from the picture as it is now (same size, same modification time, same box), else it is
    // made again. Null with the sentence when the picture cannot be shown.
    platform::PixmapPtr thumbnail(const std::string& name, std::string* refusal = nullptr) const;

    // The path of a picture in the folder; "" when the name is not plain (isPlainPictureName).
    std::string pathOf(const std::string& name) const;
    // Where a picture's thumbnail is kept; "" for a name that is not plain.
    std::string thumbnailPathOf(const std::string& name) const;

  private:
    platform::PixmapPtr _keptThumbnail(const std::string& name) const;
    std::string folder_;
    int thumbnailWidth_;
    int thumbnailHeight_;
};
