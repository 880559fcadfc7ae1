function main
disp(outer(3))

function r = outer(x)
r = middle(x) + 1;

function r = middle(x)
r = inner(x) * 2;

function r = inner(x)
r = x - 1;
