# SPDX-License-Identifier: GPL-3.0-or-later
# One interface target that every target of the suite links for its warnings.
add_library(vantor_warnings INTERFACE)
add_library(vantor::warnings ALIAS vantor_warnings)
target_compile_options(vantor_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough>)
