function k = total_kind(v)
  k = v * 2;
end
