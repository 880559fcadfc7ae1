function s = exit(code)
s = code + 1;
