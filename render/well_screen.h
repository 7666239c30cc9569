#pragma once

namespace falblok {

// Where the renderer shows its back buffers: the window's paint areas. Presenting must
// be cheap (the window schedules a repaint of the area, which paints the buffer at
// (0, 0)); it is called once per drawing request. Wells are numbered 1 and 2.
class WellScreen {
public:
    // The well's paint area (PB, PB2) shows WellBuffer(well) from now on.
    virtual void PresentWell(Well well) = 0;
    // The preview paint area (NextPB, NextPB2) shows PreviewBuffer(well).
    virtual void PresentPreview(Well well) = 0;

protected:
    ~WellScreen() = default;
};

}  // namespace falblok
