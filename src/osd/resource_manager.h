// Decoded pictures by id, each loaded once and shared by all that show it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/image/bitmap_holder.h"
#include "foundation/image/dib_image.h"
#include "platform/core/handle.h"

class CRcNode {
public:
    enum class Kind { None = 0, GifResource = 1, BitmapFile = 2 };

    virtual ~CRcNode() = default;

    void Set(Kind kind, UINT id) {
        m_kind = kind;
        m_id = id;
    }
    /// Forgets the kind and the id, and frees the picture.
    virtual void Clear() { Set(Kind::None, 0); }

    Kind GetKind() const { return m_kind; }
    UINT GetId() const { return m_id; }

private:
    Kind m_kind = Kind::None;
    UINT m_id = 0;
};

class CGifRcNode : public CRcNode {
public:
    void Clear() override;

    CDibImage m_image;
};

class CBmpRcNode : public CRcNode {
public:
    void Clear() override;

    CBitmapHolder m_bitmap;
};

/// Any thread may call. What it hands out stays valid until FreeAll.
class CRcMgr {
public:
    CRcMgr();
    ~CRcMgr();

    bool AddNode(std::unique_ptr<CRcNode> node);
    /// The first node with that id, or null.
    CRcNode* FindNode(UINT id);
    void FreeAll();

    /// Each loads the picture when it is absent. Null when that fails, or when the id names one of the other kind.
    CDibImage* GetGifResource(UINT id, HMODULE module);
    CBitmapHolder* GetBitmapFile(UINT id, std::u16string_view path);

private:
    std::vector<std::unique_ptr<CRcNode>> m_nodes;
    UniqueHandle m_hLock;  ///< An event that is signalled while nobody uses the list.
};

/// Decodes the first frame of a picture of the resource library.
bool LoadOsdSrc(CDibImage& image, UINT id, HMODULE module);
