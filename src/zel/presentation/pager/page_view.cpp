/*
 * Keeps a list of normalized scroll positions, one per page, and moves a scroll view between them.
 * Init must come first, since it finds the scroll view and builds that list. A drag suspends the
 * snap in update and is held between the neighbouring pages; its end picks a page and passes it to
 * PageTo, which starts a new snap. The current index changes when the snap starts, and the turn
 * event follows when it arrives.
 */
#include "zel/presentation/pager/page_view.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/controls/scroll_rect.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/services/log/log_util.h"

#include <algorithm>

namespace zel {
namespace {

constexpr float kArrivalDistance = 0.00075F;

int activeChildCount(const Transform& parent) {
    int count = 0;
    for (int index = 0; index < parent.childCount(); ++index) {
        count += parent.child(index).sceneObject().activeSelf() ? 1 : 0;
    }
    return count;
}

Transform& appendCopy(SceneObject& page, Transform& content) {
    Transform& copy = Prefab::clone(page, content)->transform();
    copy.localPosition({});
    return copy;
}

} // namespace

void PageView::Init() {
    m_scrollRect = sceneObject().getComponent<ScrollRect>();
    if (openLoop) {
        // The copies come before the count, so that the content's width and the position list
        // include them.
        addLoopCopies();
    }
    const int count = activeChildCount(content->transform());
    const Rect view = RectTransform::of(sceneObject()).rect();
    content->sizeDelta({view.width * toFloat(count), view.height});
    listPages(count);

    m_currentPageIndex = 0;
    // With the loop copies in place, index 0 is the copy of the last page, so the view opens on
    // index 1.
    if (const std::optional<float> firstRealPage = positionOfPage(1); openLoop && firstRealPage) {
        m_currentPageIndex = 1;
        m_targetHorizontal = *firstRealPage;
        position(*firstRealPage);
    }
}

void PageView::addLoopCopies() {
    Transform& pages = content->transform();
    if (pages.childCount() == 0) {
        return;
    }
    // Held before the insertion, after which child 0 is the copy of the last page. Pages A B C
    // become C A B C A.
    const Ref<SceneObject> first = pages.child(0).sceneObject();
    appendCopy(pages.child(pages.childCount() - 1).sceneObject(), pages).siblingIndex(0);
    appendCopy(*first, pages);
}

void PageView::listPages(int count) {
    // Pages are one gap apart, so four lie at 0, 1/3, 2/3 and 1. The minimum of 1 avoids dividing
    // by zero for a single page, which lies at 0.
    const float gaps = toFloat(std::max(count - 1, 1));
    m_posList.emplace();
    for (int index = 0; index < count; ++index) {
        m_posList->push_back(toFloat(index) / gaps);
    }
    m_pagePercent = 1.0F / gaps;
}

void PageView::PageTo(int index, bool isAction) {
    if (!m_posList) {
        return;
    }
    const std::optional<float> target = positionOfPage(index);
    if (!target) {
        LogUtil::LogWarning("页码不存在:{0}", index);
        return;
    }
    // A jump sets the target too, or a running snap would carry the view back.
    m_targetHorizontal = *target;
    if (isAction) {
        m_isDrag = false;
        m_startTime = 0.0F;
        m_stopMove = false;
    } else {
        position(*target);
    }
    // Comes last because it may raise pageEndEvent: a handler that calls PageTo then overrides
    // this move instead of being overwritten by it.
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (std::exchange(m_currentPageIndex, index) != index) {
        pageEndEvent(index);
    }
}

void PageView::Dispose() {
    pageEndEvent = nullptr;
    pageTurnEvent = nullptr;
    m_targetHorizontal = 0.0F;
    m_isDrag = false;
    m_stopMove = true;
    m_currentPageIndex = -1;
    // Without a list, PageTo returns silently; an empty list would make it log a warning.
    m_posList.reset();
    m_pagePercent = 0.0F;
}

void PageView::OnBeginDrag(const PointerEventData& /*event*/) {
    m_isDrag = true;
    m_startDragHorizontal = position();
    pageTouchEvent(m_currentPageIndex);
}

void PageView::OnDrag(const PointerEventData& /*event*/) {
    holdWithinNeighbours();
}

void PageView::OnDragList(const PointerEventData& event) {
    if (hasPages() && content->sizeDelta().x != 0.0F) {
        // Dragging right lowers the position: a delta of 100 on content 2000 wide takes off 0.05.
        position(position() - event.delta.x / content->sizeDelta().x);
        holdWithinNeighbours();
    }
}

void PageView::holdWithinNeighbours() {
    if (!sceneObject().activeSelf()) {
        return;
    }
    // The sum is made in long long because SetPageIndex accepts any int, and the largest would
    // overflow. The first and last pages lack one neighbour, so nothing is held on that side.
    const std::optional<float> next = positionOfPage(m_currentPageIndex + 1LL);
    const std::optional<float> previous = positionOfPage(m_currentPageIndex - 1LL);
    if (next && position() >= *next) {
        position(*next);
    } else if (previous && position() < *previous) {
        position(*previous);
    }
}

void PageView::OnEndDrag(const PointerEventData& /*event*/) {
    if (!hasPages()) {
        m_isDrag = false;
        return;
    }
    const float present = position();
    const float projected = present + (present - m_startDragHorizontal) * sensitivity;
    // A projection that reaches a whole page or further is discarded. With four pages, sensitivity
    // 2 and a start at 0, a release at 0.1 projects to 0.3 and snaps to page 1; a release at 0.2
    // would project 0.4 further, so 0.2 itself is used, again giving page 1.
    const float target = math::abs(projected - present) >= m_pagePercent ? present : projected;
    PageTo(pageNearestTo(math::clamp01(target)), true);
}

// Needs a non-empty list, which OnEndDrag checks. Halfway between two pages the lower index wins.
int PageView::pageNearestTo(float target) const {
    const auto nearest = std::ranges::min_element(
        *m_posList, {}, [target](float page) { return math::abs(page - target); });
    return static_cast<int>(nearest - m_posList->begin());
}

void PageView::savedFields(SavedFields& fields) {
    fields("autoInit", autoInit);
    fields("content", content);
    fields("smooting", smooting);
    fields("sensitivity", sensitivity);
    fields("openLoop", openLoop);
}

void PageView::start() {
    if (autoInit) {
        Init();
    }
}

void PageView::update() {
    if (m_isDrag || m_stopMove) {
        return;
    }
    m_startTime += Time::deltaTime();
    // The factor grows with the time since the snap began, while the start is wherever the view is
    // now, so the view closes in ever faster. With smooting 2 the factor is 0.5 after 0.25 s and 1
    // after 0.5 s.
    position(math::lerp(position(), m_targetHorizontal, m_startTime * smooting));
    if (math::abs(position() - m_targetHorizontal) < kArrivalDistance) {
        // Set before the event, so that a handler can start another snap with PageTo without
        // having it cancelled here.
        m_stopMove = true;
        pageTurnEvent(m_currentPageIndex);
    }
}

std::optional<float> PageView::positionOfPage(long long index) const {
    if (!m_posList || index < 0 || index >= countOf(*m_posList)) {
        return std::nullopt;
    }
    return checkedAt(*m_posList, index);
}

float PageView::position() const {
    return m_scrollRect ? m_scrollRect->horizontalNormalizedPosition() : 0.0F;
}

// Unlike the getter, this needs the scroll view. Its callers write only once Init has listed the
// pages, and Init looks the scroll view up before that.
void PageView::position(float position) {
    m_scrollRect->horizontalNormalizedPosition(position);
}

} // namespace zel
