// Usage: stress CAMPAIGN SEED SIZE. scripts/stress runs it, once for each seed.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/core/parse_number.h"
#include "stress/campaigns/album.h"
#include "stress/campaigns/camera_driver.h"
#include "stress/campaigns/campaign.h"

namespace stress {
namespace {

// Turns the three words of the command line into one run of one campaign, and its outcome into an
// exit code. Main checks the words and looks up the campaign; RunCampaign builds what the campaign
// shares through Run, and prints the figures or the violation.
constexpr int kWrongUsage = 2;

struct Campaign {
    std::string_view name;
    // The meaning of size is up to the campaign: events, tries, kills, mishaps or photos.
    void (*attack)(const Run& run, int size);
};

constexpr Campaign kCampaigns[] = {{"events", SendRandomEvents},
                                   {"player", PlayClipsAndRecordAgain},
                                   {"kills", KillAtRandom},
                                   {"storage", BreakStorage},
                                   {"endurance", Endure}};

int RunCampaign(const Campaign& campaign, std::uint64_t seed, int size) {
    Dice dice(seed);
    // Lives outside the try block, so that the handler can still save the output of its instances.
    CameraDriver camera;
    Album album;
    std::map<std::string, std::int64_t> figures;
    try {
        campaign.attack({dice, camera, album, figures}, size);
    } catch (const std::exception& error) {
        camera.SaveEvidence();
        std::cerr << "VIOLATION: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
    // Reached only by a run without a violation, so a failed one adds nothing to the sums.
    for (const auto& [what, count] : figures) {
        std::cout << count << " " << what << "\n";
    }
    return EXIT_SUCCESS;
}

int Main(const std::vector<std::string_view>& words) {
    if (words.size() == 3 && std::getenv("CAMERA_DEVICE") != nullptr) {
        const auto* campaign = std::ranges::find(kCampaigns, words[0], &Campaign::name);
        const auto seed = platform::ParseNumber<std::uint64_t>(words[1]);
        const auto size = platform::ParseNumber<int>(words[2]);
        // An unknown name or a word that is no number ends in the usage message.
        if (campaign != std::end(kCampaigns) && seed && size) {
            return RunCampaign(*campaign, *seed, *size);
        }
    }
    std::cerr << "Usage: stress CAMPAIGN SEED SIZE, with a CAMERA_DEVICE that it may ruin. See scripts/stress.\n";
    return kWrongUsage;
}

}  // namespace
}  // namespace stress

int main(int argc, char** argv) {
    return stress::Main({argv + 1, argv + argc});
}
