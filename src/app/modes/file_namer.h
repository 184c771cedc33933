// The naming of captures, apart from the application's state, so that any thread can do it.
#pragma once

#include <string>

#include "capture/storage/dcf_manager.h"
#include "capture/storage/media_names.h"

struct NamedFile {
    std::u16string path;
    std::u16string saveFolder;  ///< empty when the file only borrows its name from the numbering
};

struct FileNamer {
    int storage = 0;
    DcfMediaType mediaType = DCF_IMAGE;
    FileNameDateType dateType = FILE_NAME_NO_DATE;
    std::u16string requestedFolder{};  ///< by another program, as is the name
    std::u16string requestedName{};
    /// What a picture calls its file inside its EXIF: the maker's prefix, or the card's plain "IMAG0" in a DCF layout.
    std::u16string picturePrefix{};
    bool dcfLayout = false;

    /// The requested name, which is then used up, or else the next DCF name. Throws a CError when there is none.
    NamedFile Next(DWORD format);

    /// Tells both encoders, ours and the driver's, the name by which the picture that is encoded next calls itself in
    /// its EXIF: that of the file with the next number. Each picture is announced just before it takes its number or
    /// is encoded, whichever comes first, so that it names its own file and not one before or after it.
    void AnnounceNextPicture() const;
    /// The same, where a naming just done has told the next number and the folder that it named into.
    void AnnouncePicture(std::u16string_view folder, int number) const;
};

struct NextFileNumbers {
    LONG photo = 0;
    LONG video = 0;
    LONG gps = 0;

    LONG Of(DcfMediaType type) const;
};

NextFileNumbers ReadNextFileNumbers(int storage);
