// The codecs of a clip, as the application chooses them and the host's libraries provide them.
#pragma once

/// Where the container or the size refuses a codec, MPEG-4 takes its place.
enum class VideoCodec : int { Mpeg4 = 0, H263 = 1, H264 = 2 };

/// Where the container refuses AMR, AAC takes its place.
enum class AudioCodec : int { Aac = 0, Amr = 1 };
