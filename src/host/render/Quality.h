#pragma once

namespace brumvale {

/// How edges are smoothed.
enum class Quality {
    Low,   ///< By a cheap filter: for software renderers, on which multisampling costs half a frame more.
    High,  ///< By multisampling.
};

}  // namespace brumvale
