#pragma once

/// The WM_COMMAND ids that the peer acts on.
enum PeerCommand {
    kHang = 1,
    kAnswerEvent = 2,  ///< adds 1 to the data of the event "Question", and sets it
    kReportState = 3,
};
