// The designer window with the fixture pair loaded, for the tests of its fitting: a clock that
// counts fitting time in readings, the core's fit of the same design to compare with, and a hook
// into every turn of the event loop, where the operator acts during a fit.
#pragma once

#include <QTimer>
#include <memory>
#include <optional>

#include "DesignerFixture.h"
#include "calyxon/eq/AutoTune.h"
#include "platform/Clock.h"

namespace calyxon {

// A tick count that moves on by 1 ms at every reading, so that fitting time is counted in
// readings and no real time is waited for.
class SteppingClock : public platform::Clock {
 public:
  std::uint32_t tickCount() override { return ++now_; }
  void sleep(std::uint32_t ms) override { now_ += ms; }
  std::uint32_t now() const { return now_; }

 private:
  std::uint32_t now_ = 1000;
};

// Stops the core's run at the first candidate of band stopAt, and keeps what the window would
// show of the last candidate.
class CoreObserver : public AutoTuneObserver {
 public:
  explicit CoreObserver(int stopAt = -1) : stopAt_(stopAt) {}
  void BandStarted(std::int16_t band) override { band_ = band; }
  void CandidateTried(const AutoTuneCandidate& c) override {
    last = c;
    if (c.shownQ) lastQ = *c.shownQ;
  }
  bool StopRequested() override { return band_ == stopAt_; }
  AutoTuneCandidate last;
  std::optional<double> lastQ;

 private:
  int stopAt_;
  int band_ = -1;
};

// The fitting position, the band tables and every curve the fit and the loads write, bit for
// bit.
inline void ExpectSameFit(const EqDesign& window, const EqDesign& core) {
  const int G = core.GridCount;
  EXPECT_EQ(window.AutoTuneBand, core.AutoTuneBand);
  EXPECT_EQ(window.BandFc, core.BandFc);
  EXPECT_EQ(window.BandBw, core.BandBw);
  EXPECT_EQ(window.BandGain, core.BandGain);
  EXPECT_EQ(window.BandA, core.BandA);
  EXPECT_EQ(window.BandB, core.BandB);
  for (int n = 0; n < kBandCount; ++n) {
    EXPECT_TRUE(SameBits(window.BandResponse[n].data(), core.BandResponse[n].data(), G)) << n;
    EXPECT_TRUE(SameBits(&window.FineCurve[n][0].frequency, &core.FineCurve[n][0].frequency,
                         2 * kFinePointCount))
        << n;
  }
  EXPECT_TRUE(SameBits(window.TargetCurve.data(), core.TargetCurve.data(), G));
  EXPECT_TRUE(SameBits(window.SourceCurve.data(), core.SourceCurve.data(), G));
  EXPECT_TRUE(SameBits(window.ErrorCurve.data(), core.ErrorCurve.data(), G));
  EXPECT_TRUE(SameBits(window.ResidualCurve.data(), core.ResidualCurve.data(), G));
  EXPECT_TRUE(SameBits(window.BandSumCurve.data(), core.BandSumCurve.data(), G));
}

// Calls act at every turn of the event loop (so at every processing point of a fit).
class EveryTurn {
 public:
  explicit EveryTurn(std::function<void()> act) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(act));
    timer_.start(0);
  }

 private:
  QTimer timer_;
};

class WindowFit : public DesignerTest {
 protected:
  WindowFit() { LoadFixtures(); }

  // The core's fit of the design as it stands now, up to band stopAt.
  std::unique_ptr<EqDesign> CoreFit(std::uint8_t mode, CoreObserver& observer) {
    auto core = std::make_unique<EqDesign>(*design);
    core->AutoTuneMode = mode;
    RunAutoTune(*core, observer);
    return core;
  }
};

}  // namespace calyxon
