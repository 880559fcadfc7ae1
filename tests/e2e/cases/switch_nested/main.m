for a = 1:2
  for b = 1:2
    switch a
      case 1
        switch b
          case 1
            disp('a1 b1')
          otherwise
            disp('a1 b other')
        end
      case 2
        switch b
          case 2
            disp('a2 b2')
          otherwise
            disp('a2 b other')
        end
    end
  end
end
