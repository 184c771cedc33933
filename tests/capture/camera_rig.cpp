#include "camera_rig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/file_system.h"
#include "platform/window/messages.h"
#include "support/process.h"

namespace test {
namespace {

constexpr int kChannels = 3;

CamMiddleLayerParams Profile(SIZE size, DWORD flags) {
    return {.dwSize = sizeof(CamMiddleLayerParams),
            .nOrientation = kBeginOrientationQuarterTurn,
            .dwProfileFlags = flags,
            .camera = {.streamKind = StreamKind::Preview,
                       .nScreenRight = 479,
                       .nScreenBottom = 639,
                       .nEncodeRight = size.cx - 1,
                       .nEncodeBottom = size.cy - 1}};
}

}  // namespace

Hue Photo::HueAt(POINT point) const {
    const auto* pixel = reinterpret_cast<const BYTE*>(&rgb.at((point.y * size.cx + point.x) * kChannels));
    const auto [least, most] = std::minmax_element(pixel, pixel + kChannels);
    return *most - *least < 40 ? Hue::Gray : static_cast<Hue>(most - pixel);
}

double Photo::DistanceTo(const Photo& other) const {
    double sum = 0;
    for (std::size_t index = 0; index < rgb.size(); ++index) {
        sum += std::abs(static_cast<BYTE>(rgb[index]) - static_cast<BYTE>(other.rgb.at(index)));
    }
    return sum / static_cast<double>(rgb.size());
}

std::string HostPath(std::u16string_view path) {
    return platform::HostPathOf(path).value_or("missing");
}

Photo LoadPhoto(std::u16string_view path) {
    const RunResult decoded = RunProcess({"djpeg", "-pnm", HostPath(path)});
    EXPECT_EQ(decoded.status, 0) << decoded.errors;
    Photo photo;
    std::string magic;
    std::istringstream(decoded.output) >> magic >> photo.size.cx >> photo.size.cy;
    photo.rgb = decoded.output.substr(decoded.output.size() - photo.size.cx * photo.size.cy * kChannels);
    return photo;
}

CamMiddleLayerParams StillProfile(SIZE size, DWORD extraFlags) {
    CamMiddleLayerParams profile = Profile(size, PROPERTY_STILL | extraFlags);
    profile.jpeg = {sizeof profile.jpeg, JPEG_ROTATE_0, QUALITY_SUPER_FINE};
    return profile;
}

CamMiddleLayerParams VideoProfile(SIZE size, DWORD recordFlags) {
    CamMiddleLayerParams profile = Profile(size, PROPERTY_VIDEO);
    profile.video = {.dwSize = sizeof profile.video,
                     .dwFlags = recordFlags | RECORD_TO_FILE | RECORD_LIMIT_SIZE,
                     .nWidth = size.cx,
                     .nHeight = size.cy,
                     .dwLimitKind = RECORD_LIMIT_SIZE,
                     .dwLimitValue = 100'000'000};
    profile.audio = {.dwSize = sizeof profile.audio, .dwChannels = 1, .dwSamplesPerSec = 8000, .dwBitsPerSample = 16};
    return profile;
}

CameraRig::CameraRig() {
    // The class outlives the rig, so the procedure that refers to the rig is the window's own.
    RegisterClass({DefWindowProc, std::u16string(kOwnerClass)});
    m_owner = UniqueWindow(CreateWindow(kOwnerClass, u"Camera", WS_VISIBLE));
    SetWindowProc(m_owner.Get(), [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        m_received.push_back({message, wParam, lParam});
        return message == WM_CLOSE ? 0 : DefWindowProc(window, message, wParam, lParam);
    });
    EXPECT_TRUE(m_layer.Create(m_owner.Get(), nullptr));
}

void CameraRig::UseChartAsSource() {
    constexpr BYTE kQuarters[2][2][kChannels] = {{{170, 60, 60}, {60, 170, 60}}, {{60, 60, 170}, {110, 110, 110}}};
    const auto chart = m_scratch.Path() / "chart.ppm";
    const auto source = m_scratch.Path() / "chart.jpg";
    std::ofstream file(chart, std::ios::binary);
    file << "P6 " << kVga.cx << ' ' << kVga.cy << " 255\n";
    for (int y = 0; y < kVga.cy; ++y) {
        for (int x = 0; x < kVga.cx; ++x) {
            for (const BYTE channel : kQuarters[y * 2 / kVga.cy][x * 2 / kVga.cx]) {
                file.put(static_cast<char>(channel + (x / 4 + y / 4) % 2 * 40));
            }
        }
    }
    file.close();
    OutputOf({"cjpeg", "-quality", "95", "-outfile", source, chart});
    setenv("CAMERA_SOURCE", source.c_str(), 1);
}

bool CameraRig::Preview(const CamMiddleLayerParams& profile) {
    m_profile = profile;
    m_open = m_open || m_layer.InitCam(CameraModule::Main);
    return m_layer.EndCam() && m_layer.BeginCam(m_profile);
}

bool CameraRig::Begin(StreamKind kind, std::u16string_view path) {
    m_layer.SetProperty(CAMERA_ALLOW_STOP_PREVIEW, 0);
    m_layer.EndCam();
    m_layer.SetProperty(CAMERA_ALLOW_STOP_PREVIEW, 1);

    CamMiddleLayerParams params = m_profile;
    params.strFilePath = path;
    params.camera.streamKind = kind;
    params.camera.frameCallback = [this](std::span<BYTE> frame) {
        m_frameBytes = frame.size();
        ++m_frames;
    };
    return m_layer.BeginCam(params);
}

bool CameraRig::Shoot(std::u16string_view path) {
    return Begin(StreamKind::Still, path) && m_layer.EndCam() && m_layer.BeginCam(m_profile);
}

bool CameraRig::PreviewRuns() {
    LONG frames = 0;
    m_layer.GetProperty(CAMERA_FRAME_COUNT, frames);
    return Eventually([&] { return m_layer.GetProperty(CAMERA_FRAME_COUNT, frames) && frames > 0; }) &&
           IsWindowVisible(GetWindow(m_owner.Get(), GW_CHILD));
}

int CameraRig::CountReceived(const Received& wanted) {
    for (MSG message; PeekMessage(message, nullptr, 0, 0, PM_REMOVE);) {
        DispatchMessage(message);
    }
    return static_cast<int>(std::ranges::count(m_received, wanted));
}

bool CameraRig::Receives(const Received& wanted) {
    return Eventually([&] { return CountReceived(wanted) > 0; });
}

}  // namespace test
