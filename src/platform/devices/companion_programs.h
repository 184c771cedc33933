// The phone's other programs. Each is present while its file is, and `companion` stands in for all of them.
#pragma once

#include <string_view>

// In "\Windows", and in lower case, as the send menu compares them.
inline constexpr std::u16string_view kEmailComposer = u"email.exe";
inline constexpr std::u16string_view kMmsComposer = u"mms.exe";
inline constexpr std::u16string_view kOperatorUploader = u"zenteluploader.exe";
inline constexpr std::u16string_view kGeneralUploader = u"photouploader.exe";
inline constexpr std::u16string_view kSocialUploader = u"socialuploader.exe";
inline constexpr std::u16string_view kVideoUploader = u"videouploader.exe";
inline constexpr std::u16string_view kFavouritesTool = u"tarnvexscicon.exe";
inline constexpr std::u16string_view kLocationDiaryEngine = u"ombrixstrivel_engine.exe";

inline constexpr std::u16string_view kPictureViewer = u"\\Windows\\pimg.exe";
inline constexpr std::u16string_view kAlbum = u"\\Windows\\OmbrixAlbum.exe";
inline constexpr std::u16string_view kVideoPlayer = u"\\Windows\\OmbrixVideoPlayer.exe";
inline constexpr std::u16string_view kMediaPlayer = u"\\Windows\\wmplayer.exe";
inline constexpr std::u16string_view kContactPicker = u"\\Windows\\OmbrixContactPicker.exe";
inline constexpr std::u16string_view kContactAgent = u"\\Windows\\OmbrixContactAgent.exe";
inline constexpr std::u16string_view kHelpViewer = u"peghelp.exe";
/// Its window has the class "Dialog" and the title "Task Manager".
inline constexpr std::u16string_view kTaskManager = u"OmbrixTaskManager.exe";

/// The window class of both composers.
inline constexpr std::u16string_view kInboxClass = u"Inbox.MainWnd";
