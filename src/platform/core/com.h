// Components: reference-counted objects that are reached through interfaces and made by class id.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/core/hresult.h"

inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHresult(0x80040154);

/// Every interface derives from this one and has a `static constexpr IID kIid` of its own.
struct IUnknown {
    static constexpr IID kIid{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    /// On success the object has one more reference; on failure *object is null.
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

/// Owns one reference.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    /// Adds a reference of its own.
    explicit ComPtr(Interface* object) : m_object(object) {
        if (m_object != nullptr) {
            m_object->AddRef();
        }
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}
    template <typename Other>
    requires std::convertible_to<Other*, Interface*> ComPtr(ComPtr<Other> other) : m_object(other.Detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr() { Reset(); }

    /// Takes over a reference that the caller holds.
    static ComPtr Adopt(Interface* object) {
        ComPtr owner;
        owner.m_object = object;
        return owner;
    }

    Interface* Get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    Interface& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    friend bool operator==(const ComPtr&, const ComPtr&) = default;

    [[nodiscard]] Interface* Detach() { return std::exchange(m_object, nullptr); }

    void Reset() {
        if (Interface* object = Detach()) {
            object->Release();
        }
    }

    /// Asks for another interface of the same object. E_POINTER when there is no object.
    template <typename Other>
    HRESULT As(ComPtr<Other>& other) const {
        void* found = nullptr;
        const HRESULT result = m_object != nullptr ? m_object->QueryInterface(Other::kIid, &found) : E_POINTER;
        other = ComPtr<Other>::Adopt(static_cast<Other*>(found));
        return result;
    }

    /// The same, giving null on failure.
    template <typename Other>
    ComPtr<Other> As() const {
        ComPtr<Other> other;
        As(other);
        return other;
    }

private:
    Interface* m_object = nullptr;
};

inline constexpr DWORD COINIT_MULTITHREADED = 0;

/// Counts for the whole process: S_OK the first time, then S_FALSE. Each success is paired with a CoUninitialize.
HRESULT CoInitializeEx(DWORD model = COINIT_MULTITHREADED);
void CoUninitialize();

/// REGDB_E_CLASSNOTREG for an unknown class, else the result of the class's factory or of QueryInterface.
HRESULT CoCreateInstance(const CLSID& clsid, const IID& iid, void** object);

template <typename Interface>
HRESULT CoCreateInstance(const CLSID& clsid, ComPtr<Interface>& object) {
    void* created = nullptr;
    const HRESULT result = CoCreateInstance(clsid, Interface::kIid, &created);
    object = ComPtr<Interface>::Adopt(static_cast<Interface*>(created));
    return result;
}
