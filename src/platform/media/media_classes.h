// Each class of the media framework is private to its file, which makes it known to CoCreateInstance here.
#pragma once

namespace platform {

void RegisterFilterGraph();
void RegisterCaptureGraphBuilder();
void RegisterCaptureFilter();
void RegisterVideoRenderer();
void RegisterImageWriter();
void RegisterCustomImageFilter();
void RegisterAudioCapture();
void RegisterClipFilters();

}  // namespace platform
