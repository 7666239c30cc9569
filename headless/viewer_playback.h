#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <QString>

#include "headless/recording_viewer.h"

namespace falblok {

// A recording played back in the viewer: the viewer, what the recording is, whether it
// plays, and at what speed of the recorded pace. Playing moves the moment on by the real time that passed
// times the speed; the moment shown is the last one played by then.
class ViewerPlayback {
public:
    static constexpr std::array<double, 6> Speeds{0.25, 0.5, 1, 2, 4, 8};
    static constexpr int NormalSpeed = 2;  // 1x

    // `source` names the recording, as the history notes a game played on from it.
    ViewerPlayback(const GameRecord& recording, const Geometry& geometry, QString source);

    RecordingViewer& Viewer() { return *viewer_; }
    [[nodiscard]] const RecordingViewer& Viewer() const { return *viewer_; }
    [[nodiscard]] bool Playing() const { return playing_; }
    [[nodiscard]] int SpeedIndex() const { return speed_; }
    // The playing time the playback stands at (between the moments shown, while playing).
    [[nodiscard]] double PlayMs() const { return playMs_; }
    [[nodiscard]] const QString& Source() const { return source_; }
    // The moment shown, for a game to go on from, its origin "SOURCE, с кода N".
    [[nodiscard]] RecordedPosition PositionToPlayOn() const;

    // Play from the moment shown; from the start when at the end.
    void Play();
    void Pause() { playing_ = false; }
    void SetSpeed(int index);
    // `realMs` passed while playing. Whether the moment shown changed; at the end the
    // playback pauses.
    bool Advance(double realMs);
    // To the last moment played at or before `ms` of playing time, or after `codes` codes.
    void SeekMs(double ms);
    void Seek(int64_t codes);
    // A step of the viewer's (by action or piece); the playback stands at its moment.
    template <typename Move>
    void Step(Move move)
    {
        move(*viewer_);
        playMs_ = viewer_->MsAt(viewer_->At());
    }

private:
    std::unique_ptr<RecordingViewer> viewer_;
    QString source_;
    bool playing_ = false;
    int speed_ = NormalSpeed;
    double playMs_ = 0;
};

}  // namespace falblok
