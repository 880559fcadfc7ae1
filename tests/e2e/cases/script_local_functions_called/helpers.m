1;
function s = add_all(v)
  s = sum(v);
end
total = add_all(values);
