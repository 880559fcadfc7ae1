v = [3 1 4 1 5 9 2 6];
disp(sort(v))
disp(sort(v, 'descend'))
[s, i] = sort(v);
disp(i)
disp(find(v > 3))
disp(find([0 0 1 0 1], 1))
[r, c] = find([0 1; 1 0]);
disp([r c])
disp(unique([3 1 2 3 1]))
disp(diff([1 4 9 16]))
disp(fliplr([1 2 3]))
disp(flipud([1; 2])')
disp(rot90([1 2; 3 4]))
disp(triu(magic(3)))
disp(tril(magic(3)))
disp(kron([1 2], [1; 1]))
