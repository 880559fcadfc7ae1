function main
disp(find_first([4 7 9 7], 7))
disp(find_first([1 2], 5))

function k = find_first(v, x)
for k = 1:length(v)
  if v(k) == x
    return
  end
end
k = -1;
