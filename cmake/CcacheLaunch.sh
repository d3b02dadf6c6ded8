#!/bin/sh
# Runs a compile through ccache: CcacheLaunch.sh <ccache> <compiler> <arguments>...
# A precompiled header is looked up by the headers' own text (depend mode), in a namespace of its own: keyed on
# the preprocessor's output, which leaves comments out, a header whose comment changed got the old text's
# precompiled header back with the old checksum inside, GCC no longer took the header's #pragma once as seen, and
# every file including it again failed with redefinitions (caches filled before still hold such entries).
# Every other compile keeps the preprocessor mode: depend mode hashes the batched (unity) sources, which include
# their files by absolute path, so two checkouts of one commit could never share a result.
ccache=$1
shift
for arg in "$@"; do
  if [ "$arg" = "c++-header" ]; then
    export CCACHE_DEPEND=1 CCACHE_NAMESPACE=pch-by-header-text
    exec "$ccache" "$@"
  fi
done
exec "$ccache" "$@"
