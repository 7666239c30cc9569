/*
 * Keeps playMs_, a position in playing time, in step with the viewer's code position: Advance
 * scales real time by the chosen speed and seeks the viewer to the moment at that time, while Seek
 * and Step set playMs_ from the moment actually reached.
 */
#include "headless/viewer_playback.h"

#include <algorithm>

namespace falblok {

ViewerPlayback::ViewerPlayback(const GameRecord& recording, const Geometry& geometry, QString source)
    : viewer_(std::make_unique<RecordingViewer>(recording, geometry)), source_(std::move(source))
{
    Seek(0);
}

RecordedPosition ViewerPlayback::PositionToPlayOn() const
{
    RecordedPosition position = viewer_->Position();
    position.origin = QStringLiteral("%1, с кода %2").arg(source_).arg(viewer_->At());
    return position;
}

void ViewerPlayback::Play()
{
    if (viewer_->At() >= viewer_->Length())
        Seek(0);
    playing_ = true;
}

void ViewerPlayback::SetSpeed(int index)
{
    speed_ = std::clamp(index, 0, static_cast<int>(Speeds.size()) - 1);
}

bool ViewerPlayback::Advance(double realMs)
{
    if (!playing_)
        return false;
    const int64_t before = viewer_->At();
    // At 4x (index 4), 100 ms of real time adds 400 ms, capped at the recording's length.
    playMs_ = std::min(playMs_ + realMs * Speeds[static_cast<size_t>(speed_)], viewer_->LengthMs());
    viewer_->Seek(viewer_->MomentAtMs(playMs_));
    if (playMs_ >= viewer_->LengthMs()) {
        // At the end the last code is shown and playing stops.
        viewer_->Seek(viewer_->Length());
        playing_ = false;
    }
    return viewer_->At() != before;
}

void ViewerPlayback::SeekMs(double ms)
{
    playMs_ = std::clamp(ms, 0.0, viewer_->LengthMs());
    viewer_->Seek(viewer_->MomentAtMs(playMs_));
}

void ViewerPlayback::Seek(int64_t codes)
{
    viewer_->Seek(codes);
    playMs_ = viewer_->MsAt(viewer_->At());
}

}  // namespace falblok
