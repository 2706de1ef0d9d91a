#pragma once

#include <utility>
#include <vector>

namespace zel {

/// Lends containers for the length of a call. They keep their memory between loans, and a call
/// that starts inside another gets one of its own. The pool must outlive its loans.
template <class Container>
class ScratchPool {
public:
    /// An empty container, which goes back to the pool with the loan.
    class Loan {
    public:
        explicit Loan(ScratchPool& pool) : m_pool(pool) {
            if (pool.m_idle.empty()) {
                // Room is made now, so that giving back cannot fail.
                pool.m_idle.reserve(++pool.m_made);
            } else {
                m_container = std::move(pool.m_idle.back());
                pool.m_idle.pop_back();
            }
        }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

        ~Loan() {
            m_container.clear();
            m_pool.m_idle.push_back(std::move(m_container));
        }

        Container& operator*() { return m_container; }
        Container* operator->() { return &m_container; }

    private:
        ScratchPool& m_pool;
        Container m_container;
    };

    [[nodiscard]] Loan borrow() { return Loan(*this); }

private:
    std::vector<Container> m_idle;
    std::size_t m_made = 0;
};

} // namespace zel
