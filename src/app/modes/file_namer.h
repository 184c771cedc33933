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

    /// The requested name, which is then used up, or else the next DCF name. Throws a CError when there is none.
    NamedFile Next(DWORD format);
};

struct NextFileNumbers {
    LONG photo = 0;
    LONG video = 0;
    LONG gps = 0;
};

NextFileNumbers ReadNextFileNumbers(int storage);
