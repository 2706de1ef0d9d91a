#pragma once

namespace zel {

/// A base for the logic module's managers. The library derives nothing from it.
class BaseMgr {
public:
    BaseMgr(const BaseMgr&) = delete;
    BaseMgr& operator=(const BaseMgr&) = delete;
    virtual ~BaseMgr() = default;

protected:
    BaseMgr() = default;
};

} // namespace zel
