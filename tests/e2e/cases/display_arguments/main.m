function main
show(3, [1 2])
c = {1, 'a'};
showcell(c)

function show(x, y)
x
y
z = x + 1

function showcell(c)
c
