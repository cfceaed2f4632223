/*
 * Disables and annotates a page's controls by what a JDK refuses or ignores, at once and again
 * when a timer sees its trial done.
 */
#include "settings/JdkMarks.h"

#include "settings/OptionDialog.h"

namespace {
// How often a page looks whether the trial is done.
constexpr int trialPollMs = 250;
}  // namespace

JdkMarks::JdkMarks(OptionDialog& page, std::vector<Offer> offers) : page_(page), offers_(std::move(offers)) {}

void JdkMarks::show(std::shared_ptr<const Jdk> jdk) {
  jdk_ = std::move(jdk);
  // Ends the wait for an earlier JDK, whose timer would otherwise go on beside the new one.
  waiting_.reset();
  mark();
  if (!jdk_ || jdk_->tried()) return;
  waiting_ = std::make_unique<ui::Timer>([this] {
    if (!jdk_->tried()) return;
    // The timer is stopped but not destroyed, because this code runs inside its own callback.
    waiting_->stop();
    mark();
  });
  waiting_->start(trialPollMs);
}

void JdkMarks::mark() {
  if (!page_.hasWindow()) return;
  for (const Offer& offer : offers_) {
    const std::string note = jdk_ ? jdk_->note(offer.tool, offer.option) : std::string();
    page_.setToolTipNote(offer.controlId, note);
    page_.enableControl(offer.controlId, !(jdk_ && jdk_->refuses(offer.tool, offer.option)));
  }
}
