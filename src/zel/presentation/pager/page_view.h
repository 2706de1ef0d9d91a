#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/ui/events/pointer_handlers.h"
#include "zel/platform/ui/fwd.h"

#include <optional>
#include <vector>

namespace zel {

class SavedFields;

/// Turns the horizontal `ScrollRect` on its object into a pager whose pages are the children of
/// `content`. A drag moves at most one page, and its end snaps to the nearest.
///
/// It corrects what the scroll view has just done, so it comes after that among the components.
/// Positions are the scroll view's: 0 at the content's left end, 1 at its right end.
class PageView final : public Component,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    /// Sizes the content and lists the pages. With `openLoop`, every call adds two more copies.
    void Init();

    /// Animates to the page when `isAction`, and otherwise jumps there.
    void PageTo(int index, bool isAction);

    /// Changes the current page without moving the view.
    void SetPageIndex(int index);
    [[nodiscard]] int GetPageIndex() const { return m_currentPageIndex; }

    /// Forgets the pages and the handlers of the end and turn events.
    void Dispose();

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    /// A horizontal drag that was caught inside a page, which the scroll view has not heard of.
    void OnDragList(const PointerEventData& event);

    void savedFields(SavedFields& fields);

    // Each is given the current page's index.
    Action<int> pageEndEvent;   ///< The page has changed, although the view may still be moving.
    Action<int> pageTurnEvent;  ///< A snap has arrived.
    Action<int> pageTouchEvent; ///< A drag has begun.

    bool autoInit = true;
    Ref<RectTransform> content;
    float smooting = 2.0F;    ///< A snap takes at most the inverse of this, in seconds.
    float sensitivity = 2.0F; ///< How many times its own length a drag is projected on.
    bool openLoop = false;    ///< Copy the last page to the front and the first to the back.

private:
    void start() override;
    void update() override;

    void addLoopCopies();
    void listPages(int count);
    void holdWithinNeighbours();
    [[nodiscard]] int pageNearestTo(float target) const;

    /// None when there is no such page.
    [[nodiscard]] std::optional<float> positionOfPage(long long index) const;
    [[nodiscard]] bool hasPages() const { return m_posList && !m_posList->empty(); }
    [[nodiscard]] float position() const;
    void position(float position);

    Ref<ScrollRect> m_scrollRect;
    std::optional<std::vector<float>> m_posList;
    int m_currentPageIndex = -1;
    float m_pagePercent = 0.0F;

    bool m_isDrag = false;
    float m_startDragHorizontal = 0.0F;

    bool m_stopMove = true;
    float m_targetHorizontal = 0.0F;
    float m_startTime = 0.0F;
};

} // namespace zel
