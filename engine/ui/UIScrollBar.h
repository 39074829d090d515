#pragma once
// A scroll bar: a slider whose foreground (the thumb) is barSize of the background long and sits at
// the value along it.
#include "engine/ui/UISlider.h"

namespace engine {

class UIScrollBar : public UISlider {
  public:
    // Share of the background the thumb covers, 0 to 1.
    float barSize() const { return barSize_; }
    void SetBarSize(float size);
    static void Register();

  protected:
    void ApplyValue() override;
    void SetFromTouch() override;

  private:
    float barSize_ = 1;
};

}  // namespace engine
