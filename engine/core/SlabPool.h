#pragma once
// Storage of one kind of object side by side, in the order they were made. Thousands of
// transforms and renderers are walked each frame; taken one by one from the general heap they
// lie among names, lists and other objects, so each walk touches far more memory than it reads.
// Freed places are taken again first. Under the address sanitizer every object comes from the
// general heap, so use after free is still caught.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_SLABS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_SLABS_OFF 1
#endif
#endif

namespace engine {

#ifdef ENGINE_SLABS_OFF
inline constexpr bool kSlabsOn = false;
#else
inline constexpr bool kSlabsOn = true;
#endif

// Places of `Size` bytes aligned to 64, for the kind `Tag`; never returned to the system.
template <class Tag, std::size_t Size>
class SlabPool {
    static_assert(Size % 64 == 0, "places keep the cache-line alignment");

  public:
    static void* Take() {
        std::lock_guard<std::mutex> lock(Mutex());
        State& s = Get();
        if (s.free) {
            Place* p = s.free;
            s.free = p->next;
            return p;
        }
        if (s.at == s.end) {
            char* chunk = static_cast<char*>(::operator new(kChunk, std::align_val_t(64)));
            s.chunks.push_back(chunk);  // kept, so leak checkers see it held
            s.at = chunk;
            s.end = chunk + (kChunk / Size) * Size;
        }
        void* p = s.at;
        s.at += Size;
        return p;
    }
    static void Give(void* p) {
        std::lock_guard<std::mutex> lock(Mutex());
        State& s = Get();
        Place* place = static_cast<Place*>(p);
        place->next = s.free;
        s.free = place;
    }

  private:
    static constexpr std::size_t kChunk = 64 * 1024;
    struct Place {
        Place* next;
    };
    struct State {
        Place* free = nullptr;
        char* at = nullptr;
        char* end = nullptr;
        std::vector<char*> chunks;
    };
    // Never destroyed: objects may still be freed while statics are torn down at exit.
    static State& Get() {
        static State* s = new State;
        return *s;
    }
    static std::mutex& Mutex() {
        static std::mutex* m = new std::mutex;
        return *m;
    }
};

// A base that gives a kind (aligned to 64) its own pool; kinds derived from it that outgrow
// `Size` come from the general heap.
template <class Tag, std::size_t Size>
struct PooledAligned {
    static void* operator new(std::size_t n, std::align_val_t a) {
        if (kSlabsOn && n <= Size && static_cast<std::size_t>(a) <= 64) return SlabPool<Tag, Size>::Take();
        return ::operator new(n, a);
    }
    static void operator delete(void* p, std::size_t n, std::align_val_t a) {
        if (kSlabsOn && n <= Size && static_cast<std::size_t>(a) <= 64) return SlabPool<Tag, Size>::Give(p);
        ::operator delete(p, a);
    }
};

// The same for a kind of ordinary alignment.
template <class Tag, std::size_t Size>
struct Pooled {
    static void* operator new(std::size_t n) {
        if (kSlabsOn && n <= Size) return SlabPool<Tag, Size>::Take();
        return ::operator new(n);
    }
    static void operator delete(void* p, std::size_t n) {
        if (kSlabsOn && n <= Size) return SlabPool<Tag, Size>::Give(p);
        ::operator delete(p);
    }
};

}  // namespace engine
