a = true
b = [true; false]
c = 'x'
d = ['ab'; 'cd']
e = 5 > 3
f = [1 2 3] > 2
g = ''
