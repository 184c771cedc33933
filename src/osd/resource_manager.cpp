#include "osd/resource_manager.h"

#include <algorithm>

#include "foundation/error.h"
#include "foundation/image/gif_codec.h"
#include "foundation/image/image_stream.h"
#include "foundation/log.h"
#include "osd/picture_ids.h"
#include "platform/core/clock.h"
#include "platform/core/module.h"
#include "platform/core/sync.h"

namespace {

/// Holds the list's event for a scope. Without an event it fails silently.
class ListLock {
public:
    ListLock(HANDLE event, std::u16string_view failureLine) {
        if (!event) {
            return;
        }
        if (WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0) {
            m_held = event;
        } else {
            AppLog(failureLine);
        }
    }
    ~ListLock() {
        if (m_held) {
            SetEvent(m_held);
        }
    }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

    explicit operator bool() const { return static_cast<bool>(m_held); }

private:
    HANDLE m_held;
};

/// Loading happens outside the lock, so that painting never waits for a decoder.
template <typename Node, typename Load>
Node* FindOrLoad(CRcMgr& manager, CRcNode::Kind kind, UINT id, Load load) {
    if (CRcNode* found = manager.FindNode(id)) {
        return found->GetKind() == kind ? dynamic_cast<Node*>(found) : nullptr;
    }
    auto node = std::make_unique<Node>();
    if (!load(*node)) {
        return nullptr;
    }
    node->Set(kind, id);
    Node* const loaded = node.get();
    return manager.AddNode(std::move(node)) ? loaded : nullptr;
}

}  // namespace

void CGifRcNode::Clear() {
    CRcNode::Clear();
    m_image.Reset();
}

void CBmpRcNode::Clear() {
    CRcNode::Clear();
    m_bitmap.Reset();
}

CRcMgr::CRcMgr() : m_hLock(CreateEvent(EventReset::Auto, EventState::Signalled)) {
    if (!m_hLock) {
        AppLog(u": Create res manager event failed");
    }
}

CRcMgr::~CRcMgr() {
    FreeAll();
}

bool CRcMgr::AddNode(std::unique_ptr<CRcNode> node) {
    if (!node) {
        return false;
    }
    const ListLock lock(m_hLock.Get(), u":  res manager add rc event failed");
    if (!lock) {
        return false;
    }
    m_nodes.push_back(std::move(node));
    return true;
}

CRcNode* CRcMgr::FindNode(UINT id) {
    const ListLock lock(m_hLock.Get(), u":  res manager search rc event failed");
    if (!lock) {
        return nullptr;
    }
    const auto found = std::ranges::find(m_nodes, id, &CRcNode::GetId);
    return found != m_nodes.end() ? found->get() : nullptr;
}

void CRcMgr::FreeAll() {
    if (const ListLock lock(m_hLock.Get(), u":  res manager free all rc event failed"); lock) {
        m_nodes.clear();
    }
}

CDibImage* CRcMgr::GetGifResource(UINT id, HMODULE module) {
    auto* node = FindOrLoad<CGifRcNode>(*this, CRcNode::Kind::GifResource, id,
                                        [&](CGifRcNode& fresh) { return LoadOsdSrc(fresh.m_image, id, module); });
    return node != nullptr ? &node->m_image : nullptr;
}

CBitmapHolder* CRcMgr::GetBitmapFile(UINT id, std::u16string_view path) {
    auto* node = FindOrLoad<CBmpRcNode>(*this, CRcNode::Kind::BitmapFile, id, [&](CBmpRcNode& fresh) {
        return fresh.m_bitmap.LoadFile(path) == CBitmapHolder::kSuccess;
    });
    return node != nullptr ? &node->m_bitmap : nullptr;
}

bool LoadOsdSrc(CDibImage& image, UINT id, HMODULE module) {
    std::span<const BYTE> data;
    if (CatchError([&] { data = FindResource(module, id, kOsdPictureType); })) {
        AppLog(u"(%lu)LoadOsdSrc() EXCEPTION 1(%x)", GetTickCount(), GetLastError());
        return false;
    }
    if (data.empty()) {
        AppLog(u"(%lu)LoadOsdSrc()>pSrc = NULL", GetTickCount());
        return false;
    }

    ImageFrames frames;
    const auto error = CatchError([&] {
        CMemoryStream stream;
        stream.Attach(data);
        CImageInfo info;
        CGifCodec().DecodeFrames(stream, info, frames);
    });
    if (error) {
        AppLog(u"(%lu)LoadOsdSrc() EXCEPTION 2(%x)", GetTickCount(), GetLastError());
        return false;
    }
    image = std::move(frames.front().dib);
    return true;
}
