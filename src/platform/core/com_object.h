// For those who implement components.
#pragma once

#include <atomic>
#include <functional>

#include "platform/core/com.h"

/// Implements IUnknown for a class with the listed interfaces. Make the objects with MakeComObject.
/// To offer more (an interface's base, or one that a subclass adds), override FindInterface.
template <typename First, typename... Others>
class ComObject : public First, public Others... {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = FindInterface(iid);
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++m_references; }

    // Out of line, or the compiler takes any use after a Release for a use after the last one.
    [[gnu::noinline]] ULONG Release() override {
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    /// The object's identity.
    IUnknown* Unknown() { return static_cast<First*>(this); }

protected:
    virtual ~ComObject() = default;

    /// The interface, without a new reference, or null.
    virtual void* FindInterface(const IID& iid) {
        void* found = iid == IUnknown::kIid ? Unknown() : nullptr;
        Offer<First>(iid, found);
        (Offer<Others>(iid, found), ...);
        return found;
    }

private:
    template <typename Interface>
    void Offer(const IID& iid, void*& found) {
        if (iid == Interface::kIid) {
            found = static_cast<Interface*>(this);
        }
    }

    std::atomic<ULONG> m_references = 1;
};

template <typename Object, typename... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments) {
    return ComPtr<Object>::Adopt(new Object(std::forward<Arguments>(arguments)...));
}

namespace platform {

/// Makes a new object of a class, or fails with the result for CoCreateInstance.
using ComFactory = std::function<HRESULT(ComPtr<IUnknown>& object)>;

/// Makes a class known to CoCreateInstance, in place of any earlier one with that id. An empty factory removes it.
/// Usable before main.
///
/// The linker drops a file of a static library that nobody refers to. So a library registers its classes in one
/// function, and the header that holds their ids calls it:
///
///     bool RegisterMediaClasses();
///     inline const bool kMediaClassesRegistered = RegisterMediaClasses();
void RegisterComClass(const CLSID& clsid, ComFactory factory);

/// The same for a ComObject that is made without arguments.
template <typename Object>
void RegisterComClass(const CLSID& clsid) {
    RegisterComClass(clsid, [](ComPtr<IUnknown>& object) {
        object = ComPtr<IUnknown>(MakeComObject<Object>()->Unknown());
        return S_OK;
    });
}

}  // namespace platform
