// Gives a class a static accessor without giving it a static lifetime: whoever constructs the object owns
// it, so a test can end one app and start the next.
#pragma once

#include <QtGlobal>

template <typename T>
class Singleton
{
    Q_DISABLE_COPY_MOVE(Singleton)

protected:
    Singleton()
    {
        Q_ASSERT(!_instance);
        _instance = this;
    }
    ~Singleton() { _instance = nullptr; }

    [[nodiscard]] static T& current()
    {
        Q_ASSERT(_instance);
        return static_cast<T&>(*_instance);
    }

private:
    static inline Singleton* _instance = nullptr;
};
