#pragma once

namespace brumvale {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives.
class HeadlessContext {
public:
    HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext();

private:
    void* display_;
    void* context_ = nullptr;
};

}  // namespace brumvale
