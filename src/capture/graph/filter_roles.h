// The filters of the camera's graph. Giving one the class GUID_NULL switches it off.
#pragma once

#include <string_view>

#include "platform/media/camera_driver.h"
#include "platform/media/recording_filters.h"
#include "platform/media/still_filters.h"
#include "platform/media/video_renderer.h"

// The data from which CGraphManager::AddToGraph creates a filter, adds it under its name and
// reports whichever of the two steps fails. The failure texts are log formats whose leading %s
// takes the tag of the log line, so a new text needs it as well.
struct FilterRole {
    CLSID clsid;
    std::u16string_view name;  ///< In the graph.
    std::u16string_view createFailure;
    std::u16string_view addFailure;

    // AddToGraph tests this before it creates anything, so a role that is off leaves its member
    // pointer empty and the connecting code has to work without that filter.
    constexpr bool IsOn() const { return clsid != GUID_NULL; }
};

// AddCaptureFilter uses this role directly and does not test IsOn, since the camera driver is
// loaded between creating the filter and adding it.
inline constexpr FilterRole kVideoCaptureRole{CLSID_VideoCapture, u"Ombrix_Cam_Main_Video_Capture_Filter",
                                              u"%sCreate video capture filter failed", u"%sAdd capture filter failed"};

inline constexpr FilterRole kVideoRendererRole{CLSID_CameraVideoRenderer, u"Ombrix_Cam_Video_Render_Filter",
                                               u"%sCreate video render filter failed",
                                               u"%sAdd video render filter failed"};

/// Off, as the driver delivers stills encoded.
inline constexpr FilterRole kImageEncoderRole{GUID_NULL, u"Ombrix_Cam_Encode_Img_Transform_Filter",
                                              u"%sCreate image encode filter", u"%sAdd image encode filter"};

// Joins the graph with the still path in any mode, but is wired in only while a custom image mode
// is on, as CanConnectCamImgCustomFilter decides.
inline constexpr FilterRole kCustomImageRole{CLSID_CameraImageCustomFilter, u"Ombrix_Cam_Image_Custom_Transform_Filter",
                                             u"%sCreate cam custom image filter", u"%sAdd cam custom image filter"};

inline constexpr FilterRole kImageWriterRole{CLSID_CameraImageWriter, u"Ombrix_Cam_Encode_Img_FileWriter_Filter",
                                             u"%sCreate image sink filter failed", u"%sAdd image sink filter failed"};

inline constexpr FilterRole kAudioCaptureRole{CLSID_CameraAudioCapture, u"Ombrix_Cam_Audio_Capture_Filter",
                                              u"%sCreate audio source filter", u"%sAdd audio source filter"};

inline constexpr FilterRole kVideoEncoderRole{CLSID_CameraVideoEncoder, u"Ombrix_Cam_Encode_Video_Transform_Filter",
                                              u"%sCreate video encode filter", u"%sAdd video encode filter"};

// If this is switched off, ConnectVideoRecordGraph joins the encoder, and the audio source when
// there is sound, straight to the writer.
inline constexpr FilterRole kMultiplexerRole{CLSID_CameraMultiplexer, u"Ombrix_Cam_Encode_Video_Mux_Fillter",
                                             u"%sCreate audio encode filter", u"%sAdd audio encode filter"};

inline constexpr FilterRole kVideoWriterRole{CLSID_CameraVideoWriter, u"Ombrix_Cam_Encode_Video_FileWriter_Fillter",
                                             u"%sCreate video write filter", u"%sAdd video write filter"};

// Not part of BuildVideoRecordGraph: InsertTee adds it when the preview is connected for a
// recording.
inline constexpr FilterRole kSmartTeeRole{CLSID_SmartTee, u"Ombrix_Cam_Encode_Video_SmartTee_Filter",
                                          u"%sCreate SmartTee filter", u"%sAdd SmartTee filter"};
