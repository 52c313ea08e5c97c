/*
 * Plays the part of an ad service with built-in placeholder ads. HouseAdsMediation keeps the state
 * and raises the events, while HouseAdsView draws the ads and passes taps back. The view's
 * OnUpdate calls Step, which advances the clock, delivers queued load and failure results and
 * counts down the full-screen ad, so time moves only while a view exists. The two point at each
 * other, and whichever is destroyed first clears the other's pointer.
 */
#include "sdk/services/house_ads.h"

#include <algorithm>

#include "engine/base/color.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;

namespace Korvo {

namespace {

// The game's palette.
const Color kCream(1.0f, 0.957f, 0.878f, 1), kMilkTea(0.851f, 0.659f, 0.467f, 1),
    kBrownSugar(0.357f, 0.216f, 0.141f, 1), kTaro(0.718f, 0.612f, 0.878f, 1),
    kStrawberry(0.957f, 0.486f, 0.545f, 1), kGold(1.0f, 0.784f, 0.271f, 1);

// Equal anchors make size the element's own size, as for the card. Anchors that are apart stretch
// it with the parent and size is added: (0,0) to (1,1) with size zero fills the parent.
RectTransform& Rect(SceneObject& parent, const std::string& name, Vector2 anchorMin,
                    Vector2 anchorMax, Vector2 position, Vector2 size) {
  SceneObject& o = SceneObject::Create(name);
  o.GetTransform().SetParent(&parent.GetTransform(), false);
  RectTransform& r = o.AddComponent<RectTransform>();
  r.SetAnchorMin(anchorMin);
  r.SetAnchorMax(anchorMax);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(position);
  return r;
}

// takesTaps decides whether the image catches a press or lets it through to what lies beneath.
Image& Fill(RectTransform& r, Color color, bool takesTaps) {
  Image& image = r.Owner().AddComponent<Image>();
  image.color = color;
  image.raycastTarget = takesTaps;
  return image;
}

Label& Text(SceneObject& parent, const std::string& name, const std::string& text, int size,
            Vector2 position, Vector2 box, Color color) {
  RectTransform& r = Rect(parent, name, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), position, box);
  Label& label = r.Owner().AddComponent<Label>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::AppOpen:
      return "App open";
    case AdFormat::Banner:
      return "Banner";
    default:
      return "MREC";
  }
}

// The enumerator's integer value indexes the table: 1 gives (0.5, 1), the middle of the top edge.
// Values outside 0 to 8 are clamped, so 12 gives the last entry, (1, 0).
Vector2 Anchor(AdsViewPosition p) {
  int i = int(p);
  static const Vector2 table[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0.5f, 0.5f}, {0, 0.5f},
                                  {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
  return table[std::clamp(i, 0, 8)];
}

}  // namespace

HouseAdsMediation::HouseAdsMediation() = default;

HouseAdsMediation::~HouseAdsMediation() {
  if (HouseAdsView* view = view_.Get()) {
    // The link is cut before the view is destroyed, so neither its OnDestroy nor a late update or
    // tap calls into this object.
    view->service = nullptr;
    Destroy(&view->Owner());
  }
}

// Builds the view on first use, and again if the last one was destroyed, since its OnDestroy
// clears view_. The view is kept across scene loads because it drives the clock.
HouseAdsView& HouseAdsMediation::View() {
  if (!view_) {
    SceneObject& o = SceneObject::Create("HouseAds");
    SceneManager::DontDestroyOnLoad(o);
    HouseAdsView& view = o.AddComponent<HouseAdsView>();
    view.service = this;
    view.Build();
    view_ = &view;
  }
  return *view_;
}

AdInfo HouseAdsMediation::Info(const std::string& unit) const {
  // House ads earn nothing; the zero revenue still goes through every report.
  return AdInfo{0.0, kNetwork, unit, std::nullopt};
}

void HouseAdsMediation::Initialize() {
  View();
  // House ads need nothing from outside, so the service is ready at once.
  sdkInitialized.Invoke();
}

void HouseAdsMediation::Load(AdFormat format, const std::string& unit) {
  // The view must exist for the queued result to arrive, as its updates run Step.
  View();
  // Each load uses up one planned failure: with failNextLoads at 2, the next two loads fail and
  // the third succeeds. The outcome is fixed now but reported only after kLoadSeconds.
  bool fail = failNextLoads > 0;
  if (fail) --failNextLoads;
  pending_.push_back(
      {clock_ + kLoadSeconds, format, unit, fail ? Pending::LoadFailed : Pending::Loaded});
}

// Nothing counts as ready while a full-screen ad is showing, so a second Show in that time ends as
// a display failure.
bool HouseAdsMediation::IsReady(AdFormat format, const std::string& unit) const {
  auto it = loaded_.find({int(format), unit});
  return it != loaded_.end() && it->second && !showing_;
}

void HouseAdsMediation::Show(AdFormat format, const std::string& unit) {
  HouseAdsView& view = View();
  if (failDisplay || !IsReady(format, unit)) {
    // A failure to display is noticed a moment later, as a real ad takes a moment to start.
    pending_.push_back({clock_ + kLoadSeconds, format, unit, Pending::DisplayFailed});
    return;
  }
  // A loaded ad is used up by one show; the unit needs another Load before it is ready again.
  loaded_[{int(format), unit}] = false;
  // The state is set before the events go out, so a handler that asks ShowingFullScreen gets true.
  showing_ = std::make_unique<Showing>(Showing{format, unit, kShowSeconds});
  view.ShowFullScreen(format, kShowSeconds);
  Events(format).displayed.Invoke(unit, Info(unit));
  Events(format).revenuePaid.Invoke(unit, Info(unit));
}

void HouseAdsMediation::CloseFullScreen() {
  // Closing early passes false, so a rewarded ad closed by its button gives no reward.
  if (showing_) Finish(false);
}

void HouseAdsMediation::ClickFullScreen() {
  if (showing_) Events(showing_->format).clicked.Invoke(showing_->unit, Info(showing_->unit));
}

bool HouseAdsMediation::ShowingFullScreen() const { return showing_ != nullptr; }
bool HouseAdsMediation::BannerVisible() const { return bannerShown_; }
bool HouseAdsMediation::MRECVisible() const { return mrecShown_; }

// Ends the showing ad; callers must first check that showing_ is set, as it is dereferenced here.
// The reward goes out before the hidden event, so a handler of hidden already knows whether it was
// earned.
void HouseAdsMediation::Finish(bool ranToEnd) {
  // Taking the state out first lets a handler show another ad without this call clearing it
  // afterwards.
  std::unique_ptr<Showing> done = std::move(showing_);
  if (HouseAdsView* view = view_.Get()) view->HideFullScreen();
  if (ranToEnd && done->format == AdFormat::Rewarded)
    Events(done->format).rewardReceived.Invoke(done->unit, Info(done->unit));
  Events(done->format).hidden.Invoke(done->unit, Info(done->unit));
}

// The position is ignored, as the banner strip is fixed to the bottom edge. Creating only queues a
// load; ShowBanner makes the strip visible.
void HouseAdsMediation::CreateBanner(const std::string& unit, AdsViewPosition) {
  bannerUnit_ = unit;
  Load(AdFormat::Banner, unit);
}

void HouseAdsMediation::ShowBanner(const std::string& unit) {
  // Only the unit created last can be shown, and an empty name is refused even if it matches. The
  // load result is not checked.
  if (unit != bannerUnit_ || unit.empty()) return;
  bannerShown_ = true;
  View().SetBanner(true);
  Events(AdFormat::Banner).revenuePaid.Invoke(unit, Info(unit));
}

void HouseAdsMediation::HideBanner(const std::string& unit) {
  if (unit != bannerUnit_) return;
  bannerShown_ = false;
  View().SetBanner(false);
}

void HouseAdsMediation::CreateMREC(const std::string& unit, AdsViewPosition position) {
  mrecUnit_ = unit;
  mrecPosition_ = position;
  Load(AdFormat::MREC, unit);
}

void HouseAdsMediation::UpdateMRECPosition(const std::string& unit, AdsViewPosition position) {
  if (unit != mrecUnit_) return;
  mrecPosition_ = position;
  // Passing the present visibility moves a hidden box without showing it.
  View().SetMREC(mrecShown_, position);
}

void HouseAdsMediation::ShowMREC(const std::string& unit) {
  if (unit != mrecUnit_ || unit.empty()) return;
  mrecShown_ = true;
  // The position from the last create or update is applied again with each show.
  View().SetMREC(true, mrecPosition_);
  Events(AdFormat::MREC).revenuePaid.Invoke(unit, Info(unit));
}

void HouseAdsMediation::HideMREC(const std::string& unit) {
  if (unit != mrecUnit_) return;
  mrecShown_ = false;
  View().SetMREC(false, mrecPosition_);
}

void HouseAdsMediation::Step(float unscaledDelta) {
  clock_ += unscaledDelta;
  // Handlers may load or show again; what they add waits for a later step.
  std::vector<Pending> due;
  // Entries still waiting move to the front and due ones to the back, both in queue order. At
  // clock 3.0 an entry due at 2.5 is delivered and one due at 3.5 stays.
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [&](const Pending& p) { return p.due > clock_; });
  // The due entries are copied out and erased before any handler runs, because a handler's Load or
  // Show can grow pending_ and invalidate references into it.
  due.assign(split, pending_.end());
  pending_.erase(split, pending_.end());
  for (const Pending& p : due) {
    MediationFormatEvents& events = Events(p.format);
    switch (p.kind) {
      case Pending::Loaded:
        // The unit is marked ready before the event, so a handler can show it straight away.
        loaded_[{int(p.format), p.unit}] = true;
        events.loaded.Invoke(p.unit, Info(p.unit));
        break;
      case Pending::LoadFailed:
        events.loadFailed.Invoke(p.unit, "no fill");
        break;
      case Pending::DisplayFailed:
        events.displayFailed.Invoke(p.unit, Info(p.unit));
        break;
    }
  }
  if (showing_) {
    showing_->left -= unscaledDelta;
    // The view is updated before the end is tested, so the bar reaches full and the countdown 0
    // before the ad is hidden.
    if (HouseAdsView* view = view_.Get()) view->UpdateFullScreen(showing_->left, kShowSeconds);
    if (showing_->left <= 0) Finish(true);
  }
}

// Creates the three ad areas, all inactive, and stores the pointers that the other methods use.
// Several of those use them without a test, so this must run before the view is used;
// HouseAdsMediation::View calls it right after adding the component.
void HouseAdsView::Build() {
  SceneObject& root = Owner();
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = 1000;  // above the game and its popups
  root.AddComponent<CanvasRaycaster>();
  canvas.UpdateRoot();

  RectTransform& full = Rect(root, "FullScreenAd", Vector2(0, 0), Vector2(1, 1), {}, {});
  // The backdrop takes taps, which keeps presses beside the card from reaching the game below.
  Fill(full, Color(kBrownSugar.r, kBrownSugar.g, kBrownSugar.b, 0.92f), true);
  fullScreen_ = &full.Owner();
  RectTransform& card = Rect(full.Owner(), "Card", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                             Vector2(0, 60), Vector2(860, 1100));
  Fill(card, kCream, true);
  // The whole card acts as the ad's link. The art and the texts on it take no taps, so a press on
  // them counts as one on the card.
  card.Owner().AddComponent<Button>().onClick.Add(this, &HouseAdsView::Click);
  RectTransform& art = Rect(card.Owner(), "Art", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                            Vector2(0, 170), Vector2(700, 520));
  Fill(art, kTaro, false);
  Text(art.Owner(), "Cup", "🧋", 220, Vector2(0, 0), Vector2(500, 400), kBrownSugar);
  title_ = &Text(card.Owner(), "Title", "Placeholder ad", 64, Vector2(0, -200), Vector2(780, 100),
                 kBrownSugar);
  Text(card.Owner(), "Note", "A house ad stands in for the ad service here.", 38, Vector2(0, -290),
       Vector2(780, 90), kBrownSugar);
  RectTransform& track = Rect(card.Owner(), "Progress", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                              Vector2(0, -400), Vector2(700, 36));
  Fill(track, kMilkTea, false);
  RectTransform& bar = Rect(track.Owner(), "Fill", Vector2(0, 0), Vector2(1, 1), {}, {});
  progress_ = &Fill(bar, kGold, false);
  progress_->type = Image::Type::Filled;
  progress_->fillMethod = Image::FillMethod::Horizontal;
  countdown_ =
      &Text(card.Owner(), "Countdown", "", 40, Vector2(0, -470), Vector2(600, 70), kBrownSugar);
  // The close button is a child of the backdrop, not of the card, so pressing it closes the ad and
  // does not count as a click. Its negative offsets move it inward from the top right corner.
  RectTransform& close = Rect(full.Owner(), "CloseAd", Vector2(1, 1), Vector2(1, 1),
                              Vector2(-110, -150), Vector2(150, 150));
  Fill(close, kStrawberry, true);
  Text(close.Owner(), "X", "✕", 72, Vector2(0, 0), Vector2(140, 140), kCream);
  closeButton = &close.Owner().AddComponent<Button>();
  closeButton->onClick.Add(this, &HouseAdsView::Close);
  full.Owner().SetActive(false);

  // The banner takes no taps: whatever lies under its strip stays pressable.
  RectTransform& strip =
      Rect(root, "BannerAd", Vector2(0, 0), Vector2(1, 0), Vector2(0, 45), Vector2(0, 90));
  Fill(strip, Color(kCream.r, kCream.g, kCream.b, 0.85f), false);
  Text(strip.Owner(), "Label", "Placeholder banner ad", 36, Vector2(0, 0), Vector2(900, 80),
       kBrownSugar);
  banner_ = &strip.Owner();
  strip.Owner().SetActive(false);

  // This place holds only until the first SetMREC, which replaces the anchors and the offset.
  RectTransform& box =
      Rect(root, "MRECAd", Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -200), Vector2(600, 500));
  Fill(box, kCream, false);
  Text(box.Owner(), "Label", "Placeholder ad (MREC)", 40, Vector2(0, 0), Vector2(560, 120),
       kBrownSugar);
  mrecRect_ = &box;
  mrec_ = &box.Owner();
  box.Owner().SetActive(false);
}

void HouseAdsView::ShowFullScreen(AdFormat format, float seconds) {
  title_->SetText(std::string("Placeholder ad · ") + FormatName(format));
  // The bar and countdown are reset before the area becomes active, so values from the previous ad
  // do not flash up.
  UpdateFullScreen(seconds, seconds);
  fullScreen_->SetActive(true);
}

// With 1.2 s left of 5, the bar stands at 0.76 and the text says 2 s. Rounding up means 0 appears
// only when the time is over, and a negative left gives a full bar. The total must be above zero.
void HouseAdsView::UpdateFullScreen(float left, float total) {
  progress_->SetFillAmount(std::clamp(1 - left / total, 0.0f, 1.0f));
  int seconds = int(std::ceil(std::max(left, 0.0f)));
  countdown_->SetText("Ends in " + std::to_string(seconds) + " s");
}

void HouseAdsView::HideFullScreen() {
  if (fullScreen_) fullScreen_->SetActive(false);
}

bool HouseAdsView::FullScreenActive() const { return fullScreen_ && fullScreen_->ActiveSelf(); }

void HouseAdsView::SetBanner(bool visible) { banner_->SetActive(visible); }

void HouseAdsView::SetMREC(bool visible, AdsViewPosition position) {
  Vector2 a = Anchor(position);
  mrecRect_->SetAnchorMin(a);
  mrecRect_->SetAnchorMax(a);
  // With the pivot on the same point as the anchors and no offset, the box touches that edge or
  // corner from inside: at (1, 0) its lower right corner meets the parent's.
  mrecRect_->SetPivot(a);
  mrecRect_->SetAnchoredPosition(Vector2(0, 0));
  mrec_->SetActive(visible);
}

void HouseAdsView::Close() {
  // The service is null once the mediation has been destroyed, and a tap then does nothing.
  if (service) service->CloseFullScreen();
}

void HouseAdsView::Click() {
  if (service) service->ClickFullScreen();
}

void HouseAdsView::OnUpdate() {
  // Unscaled time keeps loads and countdowns running while the game's time scale is zero.
  if (service) service->Step(Time::UnscaledDeltaTime());
}

void HouseAdsView::OnDestroy() {
  // Clearing the pointer lets the mediation build a new view on its next use.
  if (service) service->view_ = nullptr;
}

void HouseAdsView::Describe(TypeBuilder<HouseAdsView>& type) {
  type.Base<Component>()
      .Field("closeButton", &HouseAdsView::closeButton)
      .Method("Close", &HouseAdsView::Close);
}

}  // namespace Korvo
