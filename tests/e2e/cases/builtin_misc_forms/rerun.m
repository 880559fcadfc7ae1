function r = rerun(n)
  acc = 1:n;
  clear
  acc(2) = 5;
  clear('trial')
  r = acc;
end
