function t = bar(v)
% Declared as bar, called as foo, the file's name; its subfunction keeps its own.
t = add_tax(sum(v));

function s = add_tax(x)
s = x * 1.2;
