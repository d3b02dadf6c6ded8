# Reads ctest's LastTest.log and prints, for each test that failed, its name and its output from its first
# failure on (at most kMaxLines lines), or its last kTailLines lines when it names no failure (a time-out, a
# crash): what a reader of a long run's tail needs to know why.
BEGIN { kMaxLines = 12; kTailLines = 8 }
/^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); n = 0; first = 0; failed = 0; out = 0; next }
/^Output:$/ { out = 1; next }
/^<end of output>$/ { out = 0; next }
/^Test Failed/ { failed = 1; next }
/ end time: / {
  if (failed && name != "") {
    print "---- failed: " name
    from = first ? first : (n > kTailLines ? n - kTailLines + 1 : 1)
    for (i = from; i <= n && i < from + kMaxLines; ++i) print lines[i]
  }
  name = ""; n = 0
  next
}
name != "" && out && !/^-+$/ {
  lines[++n] = $0
  if (!first && $0 ~ /Failure|FAILED|Segmentation|Aborted|error:/) first = n
}
