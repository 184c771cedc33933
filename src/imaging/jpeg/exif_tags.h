// The numbers of the TIFF structure inside an EXIF segment.
#pragma once

#include "platform/core/types.h"

enum class ExifType : WORD {
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    SByte = 6,
    Undefined = 7,
    SShort = 8,
    SLong = 9,
    SRational = 10,
    Float = 11,
    Double = 12,
};

enum class ExifTag : WORD {
    // The main picture's directory and the thumbnail's.
    ImageWidth = 256,
    ImageLength = 257,
    Compression = 259,
    ImageDescription = 270,
    Make = 271,
    Model = 272,
    Orientation = 274,
    XResolution = 282,
    YResolution = 283,
    ResolutionUnit = 296,
    Software = 305,
    DateTime = 306,
    Artist = 315,
    JpegInterchangeFormat = 513,
    JpegInterchangeFormatLength = 514,
    YCbCrPositioning = 531,
    Copyright = 33432,
    ExifIfdPointer = 34665,
    GpsInfoIfdPointer = 34853,

    // The Exif directory.
    ExposureTime = 33434,
    FNumber = 33437,
    IsoSpeedRatings = 34855,
    ExifVersion = 36864,
    DateTimeOriginal = 36867,
    DateTimeDigitized = 36868,
    ComponentsConfiguration = 37121,
    ShutterSpeedValue = 37377,
    Flash = 37385,
    UserComment = 37510,
    FlashpixVersion = 40960,
    ColorSpace = 40961,
    PixelXDimension = 40962,
    PixelYDimension = 40963,
    InteroperabilityIfdPointer = 40965,
    FileSource = 41728,
    SceneType = 41729,

    // The interoperability directory.
    InteroperabilityIndex = 1,
    InteroperabilityVersion = 2,
    RelatedImageWidth = 4097,
    RelatedImageLength = 4098,

    // The GPS directory.
    GpsVersionId = 0,
    GpsLatitudeRef = 1,
    GpsLatitude = 2,
    GpsLongitudeRef = 3,
    GpsLongitude = 4,
    GpsTimeStamp = 7,
    GpsMapDatum = 18,
    GpsDateStamp = 29,
};
